#pragma once

#include <QByteArray>

// Cuts arbitrary bytes into frames as the transport does and feeds each to the frame
// parser, the WHERE parser and the family messages, checking that a frame that parses as
// valid is parsed the same after being written back; the whole sequence goes through
// fresh energy collectors both ways (collect() and receiveMessage()), which must agree
// and stay bounded. A broken rule aborts with a message naming the frame.
void checkFrameInput(const QByteArray &input);
