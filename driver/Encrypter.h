#pragma once

#include <QString>

namespace Kelvora {
namespace QuorinDriver {

/*
 * The answer to a gateway's password challenge: the challenge digits transform the
 * numeric gateway password, and the resulting 32-bit value is sent back in decimal.
 */
class Encrypter
{
public:
    static QString Encrypt(QString challenge, QString password);
};

} // namespace QuorinDriver
} // namespace Kelvora
