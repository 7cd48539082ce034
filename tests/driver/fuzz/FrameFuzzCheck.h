#pragma once

#include <QByteArray>

// Feeds arbitrary bytes to the frame parser, the WHERE parser and the family messages,
// and checks that a frame that parses as valid is parsed the same after being written
// back. A broken rule aborts with a message naming the input.
void checkFrameInput(const QByteArray &input);
