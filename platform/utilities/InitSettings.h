#pragma once

#include <QMultiMap>
#include <QString>

namespace Kelvora {
namespace Utilities {

/*
 * The installation settings: brand, limits, colours and the few values that the
 * configurator keeps between runs (language, last folder, column widths).
 *
 * They live in an INI file (PathProvider::initSettingsFullName()); every value has a
 * compiled-in default, so a missing, unreadable or partly broken file only costs a
 * warning in the log. readSettings() must come before the getters; until then, and
 * after a failed read, the getters give the defaults.
 */
class InitSettings
{
public:
    // Scale of a new favorite window, as a fraction of its natural size.
    static const double DEFAULT_FAVORITE_SCALE;
    // Scale range of a window when its own range cannot be computed.
    static const double MIN_SCALE;
    static const double MAX_SCALE;

    // Loads the file. Returns false, after a warning, when the file is missing or cannot
    // be read; the defaults then stand. Values that do not parse keep their default.
    static bool readSettings();
    // Writes the values that the programs change (locale, last opened path, column
    // widths) into the file; every other key of the file is kept. Returns false, after
    // an error line, when the file cannot be written.
    static bool writeSettings();
    // Back to the compiled-in defaults (what a first start without a file sees).
    static void resetToDefaults();

    static QString domainName();
    static QString locale();
    static void setLocale(const QString &locale);
    static QString &lastOpenedPath();
    // Column widths of the configurator, per devices-tree node type. values(type) gives
    // the widths newest first; the order survives writeSettings() and readSettings().
    static QMultiMap<int, int> &configuratorColumnWidths();

    static int maxDevicesPerType();
    static int maxDescriptionChars();
    static QString softwareUpdateLink();
    static QString logoFileName();
    static QString brandImageFileName();

    // Colours as the inside of a style sheet's rgba( ... ): "r, g, b, a".
    static QString backgroundColor();
    static QString lightGradientColor();
    static QString darkGradientColor();
    static QString borderColor();
    static QString menuItemSelectedColor();
    static QString selectionLightGradientColor();
    static QString selectionDarkGradientColor();

    // The gadget's window limits: transparency in percent, sizes in pixels.
    static int gadgetMinTransparency();
    static int gadgetMaxTransparency();
    static int gadgetMinWidth();
    static int gadgetMinHeight();
    static int gadgetMaxWidth();
    static int gadgetMaxHeight();
    static int favouriteMinWidth();
    static int favouriteMinHeight();
    static int favouriteMaxWidth();
    static int favouriteMaxHeight();
};

} // namespace Utilities
} // namespace Kelvora
