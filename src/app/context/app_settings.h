// What the program remembers from one run to the next: the last port and the
// paths typed into the port list, the last folder of each kind of file, the
// places of the windows, the designs opened lately and whether a lost port
// is reopened by itself. They live in the user's settings file (QSettings'
// usual per-user place, ~/.config/Lumadex/Lumadex.conf on Linux).
//
// The file belongs to the user, who may edit, damage or lock it: everything
// read back is checked and a value that does not fit counts as never set. A
// file that cannot be read or written costs what it would have remembered,
// never the design or the run; the problem is told once.
#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>
#include <memory>

class QSettings;

class AppSettings : public QObject {
    Q_OBJECT
public:
    // Keeps what it is told for the run only, with no file behind it.
    AppSettings();
    // The settings file at this path (the user's own comes from userFile()).
    explicit AppSettings(const QString& file);
    ~AppSettings() override;

    // The user's settings file, by the application's organisation and name.
    static std::unique_ptr<AppSettings> userFile();

    enum class Folder { Designs, Headers, KeyFiles };

    // The port that was open last; empty when none was kept.
    QString lastPort() const;
    void setLastPort(const QString& port);
    // Ports the user typed that opened, most recent first.
    QStringList typedPorts() const;
    void addTypedPort(const QString& port);
    static constexpr int kTypedPortLimit = 10;

    // The folder a file dialog of the kind starts in; empty when none was
    // kept or it is gone.
    QString folder(Folder kind) const;
    // Keeps the folder of a file just chosen (or the folder itself).
    void setFolderOf(Folder kind, const QString& fileOrFolder);

    // A window's place and size as QWidget::saveGeometry() gives them.
    QByteArray windowGeometry(const QString& window) const;
    void setWindowGeometry(const QString& window, const QByteArray& geometry);

    // The designs opened or saved lately, most recent first, at most ten.
    QStringList recentDesigns() const;
    void addRecentDesign(const QString& file);
    void removeRecentDesign(const QString& file);

    // Whether a lost port is reopened when it comes back; on unless turned off.
    bool reconnect() const;
    void setReconnect(bool on);

    // The settings file; empty when nothing is kept between runs.
    QString fileName() const;
    // What is wrong with the settings file, in a sentence; empty while
    // nothing is.
    QString problem() const { return problem_; }

signals:
    // The settings file turned out damaged, unreadable or unwritable; told
    // once per kind of trouble.
    void problemFound(const QString& text);

private:
    explicit AppSettings(std::unique_ptr<QSettings> file);

    QVariant value(const QString& key) const;
    void setValue(const QString& key, const QVariant& value);
    void remove(const QString& key);
    void written();
    void checkStatus();

    std::unique_ptr<QSettings> file_;
    QVariantMap memory_;
    QString problem_;
    bool toldAccess_ = false;
    bool toldFormat_ = false;
};
