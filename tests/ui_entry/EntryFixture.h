#pragma once

#include "core/model/GroupTable.h"
#include "tests/support/RecordingEditor.h"
#include "tests/support/ScriptedPrompter.h"
#include "tests/support/StoredNames.h"
#include "ui/common/EditorFace.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRect>
#include <QStringList>
#include <QWidget>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace pelvarin::test {

// A group whose unit k is `units[k - 1].second` times as many as one unit 1 makes:
// factor (i, j) = f(j) / f(i). So {{"m", 1}, {"cm", 100}} is one m = 100 cm.
clsUnitGroup makeGroup(const QString& name, const std::vector<std::pair<QString, double>>& units);
// A group of n units u1 .. un, one u1 being k units uk.
clsUnitGroup makeCountedGroup(const QString& name, int n);

// Everything a group holds, factors at full precision, for before-and-after comparisons.
QString groupDump(const clsUnitGroup& group);

// Each group's object and contents, to show that an operation kept them.
struct TableSnapshot
{
    std::vector<const clsUnitGroup*> objects;
    QStringList dumps;
};
TableSnapshot snapshot(const GroupTable& table);
// Groups 1..snapshot size still are the same objects with the same contents.
void expectGroupsKept(const GroupTable& table, const TableSnapshot& before);

// The control `name` of `window`, failing the test when it is missing.
template<typename T> T* control(QWidget& window, const char* name)
{
    T* w = window.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(w, nullptr) << "no control " << name;
    return w;
}

inline void typeText(QWidget& window, const char* name, const QString& text)
{
    if (auto* edit = control<QLineEdit>(window, name))
        edit->setText(text);
}

inline void click(QWidget& window, const char* name)
{
    if (auto* button = control<QPushButton>(window, name))
        button->click();
}

// One control's place as the layout gives it, in twips.
struct Place
{
    const char* name;
    int left, top, width, height;
};
void expectPlaces(QWidget& window, const std::vector<Place>& places);

} // namespace pelvarin::test
