#pragma once

#include "Twips.h"

#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QPoint>
#include <QString>

#include <algorithm>
#include <type_traits>
#include <vector>

class QDialog;

namespace pelvarin {

// Where the members of a control array stand. Member 0 is drawn in the form; member k stands whole
// column and row pitches from it, perRow members to a row, rows filled left to right and then top to
// bottom. The pitches are in twips, as the designs give them.
struct ControlArrayLayout
{
    int perRow = 1;
    int columnPitch = 0; // twips
    int rowPitch = 0;    // twips
    // The rows the form is drawn for, in a dialog that grows by one row pitch for each further row; 0 for
    // a dialog that never grows.
    int rowsDesigned = 0;

    int rows(int members) const { return (members + perRow - 1) / perRow; }
    // Member k's place relative to member 0's, in pixels.
    QPoint offset(int k) const
    {
        return {pixelsFromTwips(columnPitch * (k % perRow)), pixelsFromTwips(rowPitch * (k / perRow))};
    }
    // How much taller, in pixels, a growing dialog is made so that `members` members fit.
    int growth(int members) const
    {
        const int extraRows = rowsDesigned > 0 ? rows(members) - rowsDesigned : 0;
        return extraRows > 0 ? pixelsFromTwips(rowPitch * extraRows) : 0;
    }
};

// A control array whose further members are made at run time from member 0 of the form. Member k is a
// new control of member 0's kind in member 0's container, with its font and size (a label's or text
// box's alignment, a text box's maximum length), named `name` followed by firstNumber + k, and placed
// by the layout from where member 0 stood when the array took it. The members in use are shown; member
// 0 is hidden while the array is empty. Arrays that stand side by side grow together one member at a
// time, so that the window's controls stay in reading order for a screen reader. The array destroys the members it made
// when it shrinks or goes; member 0 stays the form's.
template<class Control> class ControlArray
{
public:
    ControlArray(const QString& name, const ControlArrayLayout& layout, int firstNumber = 0)
        : m_name(name)
        , m_layout(layout)
        , m_firstNumber(firstNumber)
    {}
    ControlArray(const ControlArray&) = delete;
    ControlArray& operator=(const ControlArray&) = delete;
    ~ControlArray()
    {
        for (std::size_t k = 1; k < m_members.size(); ++k)
            delete m_members[k];
    }

    // Member 0, as the form made it; once, before the first resize.
    void takeMember0(Control& member0)
    {
        m_members.assign(1, &member0);
        m_place = member0.pos();
    }

    // Makes or destroys members so that `count` are in use, places them and shows them.
    void resize(int count)
    {
        while (int(m_members.size()) < count)
            m_members.push_back(madeFromMember0(int(m_members.size())));
        while (int(m_members.size()) > std::max(count, 1)) {
            delete m_members.back();
            m_members.pop_back();
        }
        m_count = count;
        for (int k = 0; k < count; ++k) {
            m_members[std::size_t(k)]->move(m_place + m_layout.offset(k));
            m_members[std::size_t(k)]->setVisible(true);
        }
        if (count == 0)
            m_members.front()->setVisible(false);
    }

    int size() const { return m_count; }
    Control* operator[](int k) const { return m_members[std::size_t(k)]; }
    auto begin() const { return m_members.begin(); }
    auto end() const { return m_members.begin() + m_count; }

private:
    Control* madeFromMember0(int k) const
    {
        const Control& model = *m_members.front();
        auto* member = new Control(model.parentWidget());
        member->setObjectName(m_name + QString::number(m_firstNumber + k));
        member->setFont(model.font());
        member->resize(model.size());
        if constexpr (std::is_base_of_v<QLabel, Control> || std::is_base_of_v<QLineEdit, Control>)
            member->setAlignment(model.alignment());
        if constexpr (std::is_base_of_v<QLineEdit, Control>)
            member->setMaxLength(model.maxLength());
        return member;
    }

    std::vector<Control*> m_members;
    int m_count = 0;
    QPoint m_place;
    QString m_name;
    ControlArrayLayout m_layout;
    int m_firstNumber;
};

// Makes a dialog drawn for layout.rowsDesigned rows hold `members` members: the dialog and `frame` grow
// by one row pitch for each further row and the controls `below` the frame move down by as much. With
// no more rows than designed nothing changes.
void growForMembers(QDialog& dialog, QWidget& frame, const QList<QWidget*>& below, const ControlArrayLayout& layout,
                    int members);

// Tab moves from each control of `order` to the next.
void chainTabOrder(const QList<QWidget*>& order);

} // namespace pelvarin
