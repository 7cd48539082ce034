#pragma once

#include <QObject>
#include <QString>

namespace Kelvora {
namespace Gadgets {
namespace Models {

/*
 * One entry of a label's drop-down row (a sound source, for example): an id and a text
 * that may change while it is shown. Owned by whoever made it; labels only point to it.
 */
class DropDownItemModel : public QObject
{
    Q_OBJECT

public:
    DropDownItemModel(int id, const QString &text, QObject *parent = nullptr);

    int id() const { return m_id; }
    QString text() const { return m_text; }
    void setText(const QString &text);

Q_SIGNALS:
    void textChanged(QString text);

private:
    int m_id;
    QString m_text;
};

} // namespace Models
} // namespace Gadgets
} // namespace Kelvora
