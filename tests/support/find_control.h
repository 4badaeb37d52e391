// Finds a window's control by its objectName, the name a user's tools and
// these tests know it by. A missing control ends the test with its name,
// instead of a null pointer further on.
#pragma once

#include <QObject>
#include <QString>
#include <QtGlobal>

template <class T>
T* control(const QObject* root, const QString& name) {
    auto* found = root->findChild<T*>(name);
    if (!found) qFatal("no control named %s of that type", qPrintable(name));
    return found;
}
