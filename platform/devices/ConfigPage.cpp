/*
 * Defines the fixed set of pages and derives each page's id and default text from its type.
 * pageTypes() is the one list behind the rest: validation searches it and defaultPages() walks it,
 * so a type left out of it is neither valid nor created. A new type also needs its text in
 * defaultDescription().
 */
#include "devices/ConfigPage.h"

#include <QCoreApplication>

#include <algorithm>

namespace Kelvora {
namespace Devices {

ConfigPage::ConfigPage() : m_id(0), m_pageType(PageTypeNone) { }

ConfigPage::ConfigPage(int id, PageType pageType, const QString &description)
    : m_id(id), m_pageType(pageType), m_description(description)
{ }

bool ConfigPage::operator==(const ConfigPage &other) const
{
    return m_id == other.m_id && m_pageType == other.m_pageType &&
            m_description == other.m_description;
}

// The order matters and is not the numeric order of the enumeration: lights (2000) come before
// scenarios (1000).
QList<ConfigPage::PageType> ConfigPage::pageTypes()
{
    return {PageTypeLights,          PageTypeScenarios,    PageTypeShutters,
            PageTypePresenceSensors, PageTypeLightSensors, PageTypeThermoregulation,
            PageTypeGateways,        PageTypeSound,        PageTypeEnergy,
            PageTypeLoadManagement};
}

bool ConfigPage::isValidPageType(int pageType)
{
    // Compared as numbers: a number outside the enumeration's range is no PageType value.
    const QList<PageType> types = pageTypes();
    return std::any_of(types.cbegin(), types.cend(),
                       [pageType](PageType type) { return static_cast<int>(type) == pageType; });
}

// For example, 18000 gives id 18. Types must stay distinct multiples of 1000, or the integer
// division would give two pages the same id.
int ConfigPage::defaultIdForType(PageType pageType)
{
    return static_cast<int>(pageType) / 1000;
}

// The texts are looked up at each call, so they follow the translator installed at that moment. A
// page stores the result and keeps it if the language changes later.
QString ConfigPage::defaultDescription(PageType pageType)
{
    switch (pageType) {
    case PageTypeLights:
        return QCoreApplication::translate("QObject", "Lights");
    case PageTypeScenarios:
        return QCoreApplication::translate("QObject", "Scenarios");
    case PageTypeShutters:
        return QCoreApplication::translate("QObject", "Shutters");
    case PageTypePresenceSensors:
        return QCoreApplication::translate("QObject", "Presence sensors");
    case PageTypeLightSensors:
        return QCoreApplication::translate("QObject", "Light sensors");
    case PageTypeThermoregulation:
        return QCoreApplication::translate("QObject", "Thermoregulation");
    case PageTypeGateways:
        return QCoreApplication::translate("QObject", "Gateways");
    case PageTypeSound:
        return QCoreApplication::translate("QObject", "Sound system");
    case PageTypeEnergy:
        return QCoreApplication::translate("QObject", "Energy");
    case PageTypeLoadManagement:
        return QCoreApplication::translate("QObject", "Load management");
    // There is no default label, so a compiler that checks enum switches can point out a page type
    // without a text.
    case PageTypeNone:
        break;
    }
    return QString();
}

QList<ConfigPage> ConfigPage::defaultPages()
{
    QList<ConfigPage> pages;
    const QList<PageType> types = pageTypes();
    for (PageType type : types)
        pages.append(ConfigPage(defaultIdForType(type), type, defaultDescription(type)));
    return pages;
}

} // namespace Devices
} // namespace Kelvora
