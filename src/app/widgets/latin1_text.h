// The project keeps its names as 8-bit Latin-1 text; these convert between
// that and the windows' QString.
#pragma once

#include <QString>
#include <string>

inline QString latin1Text(const std::string& text) {
    return QString::fromLatin1(text.data(), qsizetype(text.size()));
}

// Characters outside Latin-1 become '?'.
inline std::string latin1Bytes(const QString& text) {
    const QByteArray bytes = text.toLatin1();
    return std::string(bytes.constData(), std::size_t(bytes.size()));
}
