#pragma once

#include <QList>
#include <QString>

namespace Kelvora {
namespace Devices {

/*
 * One page of the gadget's navigation wheel. Every project holds the ten pages, one per
 * page type; a page without devices is simply not shown. Page ids are stable (the
 * per-user file keys icon orders by them): the page type divided by 1000.
 */
class ConfigPage
{
public:
    enum PageType {
        PageTypeNone = 0,
        PageTypeScenarios = 1000,
        PageTypeLights = 2000,
        PageTypeShutters = 3000,
        PageTypeEnergy = 7000,
        PageTypeThermoregulation = 8000,
        PageTypeLoadManagement = 18000,
        PageTypeLightSensors = 20000,
        PageTypePresenceSensors = 21000,
        PageTypeGateways = 22000,
        PageTypeSound = 23000
    };

    ConfigPage();
    ConfigPage(int id, PageType pageType, const QString &description);

    int id() const { return m_id; }
    PageType pageType() const { return m_pageType; }
    QString description() const { return m_description; }
    void setDescription(const QString &description) { m_description = description; }

    bool operator==(const ConfigPage &other) const;
    bool operator!=(const ConfigPage &other) const { return !(*this == other); }

    static bool isValidPageType(int pageType);
    // The page types in the order of the home page.
    static QList<PageType> pageTypes();
    static int defaultIdForType(PageType pageType);
    static QString defaultDescription(PageType pageType);
    // The ten pages of a new project.
    static QList<ConfigPage> defaultPages();

private:
    int m_id;
    PageType m_pageType;
    QString m_description;
};

} // namespace Devices
} // namespace Kelvora
