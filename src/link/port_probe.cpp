#include "link/port_probe.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <vector>
#endif

namespace {

#ifdef Q_OS_UNIX

// The device a port name stands for, as the serial port class takes it: a
// bare name is a device under /dev.
QString location(const QString& portName) {
    const QString name = portName.trimmed();
    return name.startsWith(u'/') || name.startsWith(u'.') ? name : QStringLiteral("/dev/") + name;
}

// The name of the group with that id; empty when the system knows none.
std::string groupName(gid_t gid) {
    std::vector<char> buffer(16384);
    group entry{};
    group* found = nullptr;
    if (::getgrgid_r(gid, &entry, buffer.data(), buffer.size(), &found) != 0 || !found) return {};
    return found->gr_name;
}

// Small files only: a lock file is a line or two, /proc/PID/comm one.
QByteArray readSmallFile(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.read(512);
}

#endif

}  // namespace

QString portLockFile(const QString& portName) {
#ifdef Q_OS_UNIX
    const QString given = location(portName);
    const QString device = QFileInfo(given).canonicalFilePath();
    QStringList names;
    for (const QString& path : {device, given}) {
        if (path.isEmpty()) continue;
        // Named as the serial port class names its own: the path under
        // /dev, or the whole path elsewhere, with "_" for each "/".
        QString name = path.startsWith(QStringLiteral("/dev/")) ? path.mid(5) : path;
        name.replace(u'/', u'_');
        if (!names.contains(name)) names << name;
    }
    static const char* const kLockFolders[] = {"/var/lock",       "/run/lock", "/var/spool/locks",
                                               "/var/spool/uucp", "/tmp",      "/var/tmp"};
    for (const QString& name : names)
        for (const char* folder : kLockFolders) {
            const QString file = QString::fromLatin1(folder) + QStringLiteral("/LCK..") + name;
            if (QFileInfo::exists(file)) return file;
        }
#else
    Q_UNUSED(portName);
#endif
    return {};
}

lumadex::PortFailure probePortFailure(const QString& portName, QSerialPort::SerialPortError error,
                                      const QString& errorString) {
    lumadex::PortFailure f;
    f.device = portName.trimmed().toStdString();
    f.systemText = errorString.toStdString();
    if (f.device.empty()) return f;
    if (error == QSerialPort::UnsupportedOperationError) {
        f.settingsRefused = true;
        return f;
    }
#ifdef Q_OS_UNIX
    const QByteArray path = QFile::encodeName(location(portName));
    struct stat st {};
    if (::stat(path.constData(), &st) != 0) {
        const int e = errno;
        f.reason = std::errc(e);
        f.systemText = std::make_error_code(f.reason).message();
        return f;
    }
    f.ownerGroup = groupName(st.st_gid);
    if (::access(path.constData(), R_OK | W_OK) != 0 && (errno == EACCES || errno == EPERM)) {
        f.reason = std::errc::permission_denied;
        f.systemText = std::make_error_code(f.reason).message();
        return f;
    }
    if (error == QSerialPort::PermissionError) {
        // Allowed to open it, yet refused: another program holds the port,
        // by its lock file or by opening it for itself alone.
        f.reason = std::errc::device_or_resource_busy;
        const QString lock = portLockFile(portName);
        if (!lock.isEmpty()) {
            f.lockFile = lock.toStdString();
            f.lockContents = readSmallFile(lock).toStdString();
            if (const auto owner = lumadex::parseLockFile(f.lockContents)) {
                const QString proc = QStringLiteral("/proc/%1").arg(owner->pid);
                f.holder = readSmallFile(proc + QStringLiteral("/comm")).trimmed().toStdString();
                f.holderGone =
                    QFileInfo::exists(QStringLiteral("/proc/self")) && !QFileInfo::exists(proc);
            }
        } else {
            f.systemText = std::make_error_code(f.reason).message();
        }
    }
#else
    Q_UNUSED(error);
#endif
    return f;
}
