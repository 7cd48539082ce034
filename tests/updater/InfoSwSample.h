#pragma once

// Test support: the identity file of an installed Sentrel 2.0.93 release.

#include <QByteArray>

namespace InfoSwSample {

inline QByteArray text()
{
    return "<INFOSW><SW_INIT>"
           "<SOFTWARE_FRIENDLY_NAME>Sentrel</SOFTWARE_FRIENDLY_NAME>"
           "<BRAND>Kelvora</BRAND><BRANDCODE>KV</BRANDCODE>"
           "<SPLASH_MESSAGE>Welcome</SPLASH_MESSAGE><STAGE>0</STAGE>"
           "<VERSION><V>2</V><R>0</R><B>93</B></VERSION>"
           "</SW_INIT></INFOSW>";
}

} // namespace InfoSwSample
