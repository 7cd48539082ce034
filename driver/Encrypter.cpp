/*
 * Computes the reply to a gateway's challenge. The password becomes a 32-bit number, and the
 * challenge digits, taken from left to right, each select a bit operation on it. Their order
 * matters, since every step works on the result of the one before.
 */
#include "driver/Encrypter.h"

#include <QtGlobal>

namespace Kelvora {
namespace QuorinDriver {

namespace {

// bits must be from 1 to 31: with 0, the other shift would be by 32, which is undefined for a
// 32-bit value.
quint32 rotateRight(quint32 value, int bits)
{
    return (value >> bits) | (value << (32 - bits));
}

quint32 rotateLeft(quint32 value, int bits)
{
    return (value << bits) | (value >> (32 - bits));
}

// The password read as a decimal number, modulo 2^32; reading stops at the first
// character that is not a digit.
quint32 passwordValue(const QString &password)
{
    quint32 value = 0;
    for (const QChar c : password) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            break;
        value = value * 10u + quint32(c.unicode() - '0');
    }
    return value;
}

} // namespace

QString Encrypter::Encrypt(QString challenge, QString password)
{
    const quint32 start = passwordValue(password);
    quint32 value = 0;
    bool started = false;
    for (const QChar c : challenge) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            continue;
        // Leading zeros are passed over, and the password enters at the first digit from 1 to 9.
        // With password value 5 and challenge "049", 4 gives 10 and 9 gives 4294967285.
        if (!started) {
            if (c == QLatin1Char('0'))
                continue;
            started = true;
            value = start;
        }
        const quint32 b3 = value >> 24;
        const quint32 b2 = (value >> 16) & 0xffu;
        const quint32 b1 = (value >> 8) & 0xffu;
        const quint32 b0 = value & 0xffu;
        switch (c.unicode()) {
        case '1':
            value = rotateRight(value, 7);
            break;
        case '2':
            value = rotateRight(value, 4);
            break;
        case '3':
            value = rotateRight(value, 3);
            break;
        case '4':
            value = rotateLeft(value, 1);
            break;
        case '5':
            value = rotateLeft(value, 5);
            break;
        case '6':
            value = rotateLeft(value, 12);
            break;
        case '7':
            // Reorders whole bytes: 0x11223344 becomes 0x44113322.
            value = (b0 << 24) | (b3 << 16) | (b1 << 8) | b2;
            break;
        case '8':
            // Here 0x11223344 becomes 0x33442211.
            value = (b1 << 24) | (b0 << 16) | (b2 << 8) | b3;
            break;
        case '9':
            value = ~value;
            break;
        // A zero after the first counted digit leaves the value unchanged.
        default:
            break;
        }
    }
    return QString::number(value);
}

} // namespace QuorinDriver
} // namespace Kelvora
