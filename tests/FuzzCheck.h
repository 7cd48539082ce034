#pragma once

#include <QByteArray>
#include <QString>

// Feeds arbitrary bytes to one reader of outside input and checks its rules. Each fuzz
// check defines checkFuzzInput(); the corpus replay test and the libFuzzer entry call it.
void checkFuzzInput(const QByteArray &input);

// Ends the process with a message naming the broken rule: libFuzzer keeps the input,
// the replay test fails.
[[noreturn]] void fuzzCheckFailed(const char *rule, const QString &text);
