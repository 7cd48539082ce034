#pragma once

#include <QPainter>
#include <QProxyStyle>
#include <QStyleOption>

namespace Kelvora {
namespace Utilities {
namespace Localization {

/*
 * The style of a field or a list that shows paths and other left-to-right data in a
 * right-to-left application (see PathDirection):
 * - a combo box's label text is laid out in the field's own direction. A painter takes the
 *   application's direction, not the widget's, so in a right-to-left language a combo box
 *   set left to right still drew "/tmp/kits" as "tmp/kits/"; laid out right to left it
 *   reads in the direction of its own first letters: a chooser's filter "*.sxprj" drew
 *   "sxprj.*";
 * - a list's cell text and a combo box's list entry laid out right to left read in the
 *   direction of their own first letters: a path, a size ("11.4 KiB"), a date or a file
 *   name left to right, an Arabic name right to left. Laid out in the view's direction,
 *   "11.4 KiB" elided drew "KiB…11", a date its parts in the wrong order and the folders
 *   offered by a file chooser's folder field "tmp/kits/".
 */
class PathFieldStyle : public QProxyStyle
{
public:
    using QProxyStyle::QProxyStyle;

    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
            const QWidget *widget = nullptr) const override
    {
        if (!option || !painter) {
            QProxyStyle::drawControl(element, option, painter, widget);
            return;
        }
        if (element == CE_ComboBoxLabel) {
            const Qt::LayoutDirection direction = painter->layoutDirection();
            painter->setLayoutDirection(option->direction);
            const auto *combo = qstyleoption_cast<const QStyleOptionComboBox *>(option);
            if (option->direction == Qt::RightToLeft && combo && !combo->currentText.isEmpty()) {
                QStyleOptionComboBox isolated(*combo);
                isolated.currentText = firstStrongIsolate(combo->currentText);
                QProxyStyle::drawControl(element, &isolated, painter, widget);
            } else {
                QProxyStyle::drawControl(element, option, painter, widget);
            }
            painter->setLayoutDirection(direction);
            return;
        }
        if (option->direction == Qt::RightToLeft) {
            if (const auto *item = qstyleoption_cast<const QStyleOptionViewItem *>(option);
                    element == CE_ItemViewItem && item && !item->text.isEmpty()) {
                QStyleOptionViewItem isolated(*item);
                isolated.text = firstStrongIsolate(item->text);
                QProxyStyle::drawControl(element, &isolated, painter, widget);
                return;
            }
            if (const auto *entry = qstyleoption_cast<const QStyleOptionMenuItem *>(option);
                    element == CE_MenuItem && entry && !entry->text.isEmpty()) {
                QStyleOptionMenuItem isolated(*entry);
                isolated.text = firstStrongIsolate(entry->text);
                QProxyStyle::drawControl(element, &isolated, painter, widget);
                return;
            }
        }
        QProxyStyle::drawControl(element, option, painter, widget);
    }

private:
    // U+2068 FIRST STRONG ISOLATE ... U+2069 POP DIRECTIONAL ISOLATE
    static QString firstStrongIsolate(const QString &text)
    {
        return QChar(0x2068) + text + QChar(0x2069);
    }
};

} // namespace Localization
} // namespace Utilities
} // namespace Kelvora
