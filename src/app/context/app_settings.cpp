/*
 * Keeps the program's remembered values either in an INI file through QSettings or, without a
 * file, in a map for the run only. Every getter reads the raw value, checks its type and text, and
 * returns an empty or default value when it does not fit. Every setter first compares with what
 * the getter gives back and writes only on a change. Each write to a file is synced at once and
 * its status checked, and checkStatus raises problemFound once per kind of trouble.
 */
#include "app/context/app_settings.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

#include "core/model/recent_files.h"

namespace {

// With QSettings the part before the slash becomes the INI section, so these keys fall under
// [link] and [designs].
const QString kLastPort = QStringLiteral("link/lastPort");
const QString kTypedPorts = QStringLiteral("link/typedPorts");
const QString kReconnect = QStringLiteral("link/reconnect");
const QString kRecentDesigns = QStringLiteral("designs/recent");

// Each kind of folder gets its own key; the final empty return only covers a value outside the
// enum.
QString folderKey(AppSettings::Folder kind) {
    switch (kind) {
        case AppSettings::Folder::Designs: return QStringLiteral("folders/designs");
        case AppSettings::Folder::Headers: return QStringLiteral("folders/headers");
        case AppSettings::Folder::KeyFiles: return QStringLiteral("folders/keyFiles");
    }
    return {};
}

QString windowKey(const QString& window) {
    return QStringLiteral("windows/") + window;
}

// A text a setting may hold: no control characters, no endless length.
bool plainText(const QString& s, int maxLength = 4096) {
    // An empty text fails too, so an empty stored value reads the same as one never set.
    if (s.isEmpty() || s.size() > maxLength) return false;
    for (const QChar c : s)
        if (c.unicode() < 0x20 || c.unicode() == 0x7F) return false;
    return true;
}

// Only a stored text counts; it is trimmed before the check, so " COM3 " reads as "COM3", and a
// number or list gives an empty port.
QString portText(const QVariant& v) {
    if (v.typeId() != QMetaType::QString) return {};
    const QString port = v.toString().trimmed();
    return plainText(port, 1024) ? port : QString();
}

// A list as the settings file gives it back: a one-entry list reads as a
// plain text.
QStringList textList(const QVariant& v) {
    if (v.typeId() == QMetaType::QString) return {v.toString()};
    if (v.typeId() == QMetaType::QStringList) return v.toStringList();
    return {};
}

}  // namespace

AppSettings::AppSettings() = default;

AppSettings::AppSettings(const QString& file)
    : AppSettings(std::make_unique<QSettings>(file, QSettings::IniFormat)) {}

// Checking at once tells a file that is already damaged or unreadable; no receiver can be
// connected yet, so that text is only kept in problem_.
AppSettings::AppSettings(std::unique_ptr<QSettings> file) : file_(std::move(file)) {
    checkStatus();
}

AppSettings::~AppSettings() = default;

std::unique_ptr<AppSettings> AppSettings::userFile() {
    // The system's usual per-user place, by the application's organisation
    // and name.
    return std::unique_ptr<AppSettings>(new AppSettings(std::make_unique<QSettings>()));
}

QString AppSettings::fileName() const {
    return file_ ? file_->fileName() : QString();
}

QVariant AppSettings::value(const QString& key) const {
    // With a file, memory_ is never used.
    return file_ ? file_->value(key) : memory_.value(key);
}

void AppSettings::setValue(const QString& key, const QVariant& value) {
    // Without a file there is nothing to sync and no status to check.
    if (!file_) {
        memory_.insert(key, value);
        return;
    }
    file_->setValue(key, value);
    written();
}

void AppSettings::remove(const QString& key) {
    if (!file_) {
        memory_.remove(key);
        return;
    }
    file_->remove(key);
    written();
}

void AppSettings::written() {
    // Written at once, so that a program that ends unexpectedly keeps what
    // it was told; a file that cannot be written keeps it for this run.
    file_->sync();
    // written() and checkStatus() run only when a file exists, which the null checks in setValue
    // and remove and the file-only constructor ensure.
    checkStatus();
}

void AppSettings::checkStatus() {
    const QString name = QDir::toNativeSeparators(file_->fileName());
    switch (file_->status()) {
        case QSettings::NoError: return;
        case QSettings::AccessError:
            // A failing file fails on every write; the flag keeps it to one signal per kind.
            if (toldAccess_) return;
            toldAccess_ = true;
            problem_ = tr("The settings file %1 cannot be read or written; the program goes on "
                          "without what it would remember.")
                           .arg(name);
            break;
        case QSettings::FormatError:
            if (toldFormat_) return;
            toldFormat_ = true;
            problem_ = tr("The settings file %1 is damaged; what it held is left out and it is "
                          "written anew.")
                           .arg(name);
            break;
    }
    emit problemFound(problem_);
}

QString AppSettings::lastPort() const {
    return portText(value(kLastPort));
}

void AppSettings::setLastPort(const QString& port) {
    // Compares with the read-back, checked value, so setting the same port again costs no write.
    if (port.trimmed() != lastPort()) setValue(kLastPort, port.trimmed());
}

QStringList AppSettings::typedPorts() const {
    QStringList ports;
    // Blank and repeated entries are dropped and reading stops at kTypedPortLimit, whatever the
    // file holds.
    for (const QString& entry : textList(value(kTypedPorts))) {
        const QString port = portText(entry);
        if (!port.isEmpty() && !ports.contains(port)) ports << port;
        if (ports.size() == kTypedPortLimit) break;
    }
    return ports;
}

void AppSettings::addTypedPort(const QString& port) {
    const QString typed = port.trimmed();
    QStringList ports = typedPorts();
    // With [B, A] kept, adding A gives [A, B]; adding B does not write at all.
    if (!ports.isEmpty() && ports.first() == typed) return;
    ports.removeAll(typed);
    ports.prepend(typed);
    setValue(kTypedPorts, ports.mid(0, kTypedPortLimit));
}

QString AppSettings::folder(Folder kind) const {
    const QVariant v = value(folderKey(kind));
    // The folder must be an absolute path to a folder that still exists; a relative or deleted one
    // reads as unset.
    if (v.typeId() != QMetaType::QString || !plainText(v.toString())) return {};
    const QFileInfo folder(v.toString());
    return folder.isAbsolute() && folder.isDir() ? folder.absoluteFilePath() : QString();
}

void AppSettings::setFolderOf(Folder kind, const QString& fileOrFolder) {
    const QFileInfo info(fileOrFolder);
    // A chosen file keeps its folder and a chosen folder keeps itself; the comparison uses the raw
    // stored text.
    const QString folder = info.isDir() ? info.absoluteFilePath() : info.absolutePath();
    if (folder != value(folderKey(kind)).toString()) setValue(folderKey(kind), folder);
}

QByteArray AppSettings::windowGeometry(const QString& window) const {
    const QVariant v = value(windowKey(window));
    // What saveGeometry() writes is some dozens of bytes.
    return v.typeId() == QMetaType::QByteArray && v.toByteArray().size() <= 1024 ? v.toByteArray()
                                                                                 : QByteArray();
}

void AppSettings::setWindowGeometry(const QString& window, const QByteArray& geometry) {
    if (geometry != windowGeometry(window)) setValue(windowKey(window), geometry);
}

QStringList AppSettings::recentDesigns() const {
    std::vector<std::string> stored;
    for (const QString& entry : textList(value(kRecentDesigns)))
        if (plainText(entry)) stored.push_back(QDir::fromNativeSeparators(entry).toStdString());
    QStringList out;
    for (const std::string& file : lumadex::cleanRecentFiles(stored))
        out << QString::fromStdString(file);
    return out;
}

void AppSettings::addRecentDesign(const QString& file) {
    std::vector<std::string> list;
    for (const QString& entry : recentDesigns()) list.push_back(entry.toStdString());
    QStringList out;
    for (const std::string& entry :
         lumadex::withRecentFile(list, QFileInfo(file).absoluteFilePath().toStdString()))
        out << QString::fromStdString(entry);
    // Compared with the checked list, so reopening the newest design writes nothing.
    if (out != recentDesigns()) setValue(kRecentDesigns, out);
}

void AppSettings::removeRecentDesign(const QString& file) {
    QStringList list = recentDesigns();
    // The path is made absolute and cleaned first, and the file is written only if an entry went
    // away.
    if (list.removeAll(QDir::cleanPath(QFileInfo(file).absoluteFilePath())) > 0)
        setValue(kRecentDesigns, list);
}

bool AppSettings::reconnect() const {
    const QVariant v = value(kReconnect);
    if (v.typeId() == QMetaType::Bool) return v.toBool();
    // A stored text such as "False " turns it off; no value at all gives an empty text, which
    // leaves it on.
    const QString text = v.toString().trimmed().toLower();
    return text != QStringLiteral("false") && text != QStringLiteral("0");
}

void AppSettings::setReconnect(bool on) {
    setValue(kReconnect, on);
}
