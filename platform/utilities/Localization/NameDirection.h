#pragma once

#include <QString>
#include <Qt>

namespace Kelvora {
namespace Utilities {
namespace Localization {

/*
 * A name from the project (a gateway, a device, a scenario: what the installer typed) is
 * data in its own direction inside a translated sentence. Without that the bidi algorithm
 * shares its quotes and its id out between the name and the sentence around it: in Arabic
 * "Ground floor gateway" (1) drew its opening quote after the id, in English an Arabic name
 * drew its closing quote and id before the name, and a name that starts with a number
 * ("#2 shutter") read the wrong way round.
 *
 * A name shown in a text, or the reference a text quotes it by ("\"%1\" (%2)": the name
 * in quotes and its id), is a first-strong isolate (U+2068 ... U+2069): it reads in the
 * direction of its own first letter, quotes and id kept with the name, while the sentence
 * keeps its order around it. Text laid out left to right gets the plain name unless it
 * holds right-to-left letters, as PathDirection does for paths. The marks are for what is
 * drawn: the project file, the log and the start report keep names as they stand.
 */
class NameDirection
{
public:
    // The name (or the reference that quotes it) as shown in text laid out in the
    // direction: by default the application's.
    static QString isolated(const QString &name);
    static QString isolated(const QString &name, Qt::LayoutDirection direction);
};

} // namespace Localization
} // namespace Utilities
} // namespace Kelvora
