#pragma once
// Finding and reading controls in window tests.
#include <gtest/gtest.h>

#include <QListWidget>
#include <QStringList>
#include <QWidget>

namespace dorkat::test {

// The child control of this object name; a test failure when there is none.
template <typename T>
T* Find(QWidget* w, const char* name) {
    T* child = w->findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(child, nullptr) << name;
    return child;
}

// Every line of a list box, in order.
inline QStringList Lines(QListWidget* list) {
    QStringList out;
    for (int r = 0; r < list->count(); ++r) out << list->item(r)->text();
    return out;
}

}  // namespace dorkat::test
