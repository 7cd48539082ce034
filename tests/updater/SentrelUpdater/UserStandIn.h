#pragma once

// Test support: stands in for the user of the real SentrelUpdater program. Loaded into the
// program as one of Qt's generic plugins (QT_QPA_GENERIC_PLUGINS=sentreluserstandin, with
// its folder on QT_PLUGIN_PATH), it answers the program's dialogs as a user would:
// - a question: "Yes";
// - the folder chooser: the folder named by SENTREL_TEST_DOWNLOAD_FOLDER;
// - any other box: left on screen until a line arrives on the program's standard input,
//   then its button;
// - the line "escape" on standard input: the Escape key on the progress dialog, pressed
//   once the dialog is the active window and handed to the dialog's window as the window
//   system hands it, reported as "escape QProgressDialog: <label>" as it is pressed (or
//   "escape: no progress dialog").
// Each dialog it meets is reported on standard output as one line
// "dialog <class name>: <text of a box, or title>".

#include <QGenericPlugin>

class UserStandIn : public QGenericPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "UserStandIn.json")

public:
    static constexpr const char KEY[] = "sentreluserstandin";
    static constexpr const char FOLDER_ENVIRONMENT_VARIABLE[] = "SENTREL_TEST_DOWNLOAD_FOLDER";

    QObject *create(const QString &key, const QString &parameters) override;
};
