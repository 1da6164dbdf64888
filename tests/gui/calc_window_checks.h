// Checks shared by the window tests of the calculators: typing into a field
// and pressing a button as the user does, the tab order of a window, and the
// designed rectangle and text of each control.
#pragma once

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRect>
#include <QStringList>
#include <QTest>
#include <QWidget>

// Replaces the text of an edit box by typing: select all, delete, then the keys.
inline void Type(QLineEdit* edit, const QString& text) {
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
}

// Presses a button with the mouse, in its middle.
inline void Press(QPushButton* button) {
    QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
}

// The controls of `window` that the Tab key visits, in order, starting from
// `first`; Qt's own parts of a notebook (tab bar, scroll buttons) left out.
inline QStringList TabOrder(QWidget* window, QWidget* first) {
    QStringList order;
    QWidget* w = first;
    do {
        const bool qtPart =
            w->objectName().startsWith("qt_") || w->parentWidget()->objectName().startsWith("qt_");
        if ((w->focusPolicy() & Qt::TabFocus) && w->window() == window && !qtPart)
            order << w->objectName();
        w = w->nextInFocusChain();
    } while (w != first);
    return order;
}

struct Designed {
    QWidget* w;
    QRect geometry;
    QString text;  // caption or initial text; ignored for pictures
};

// Each control stands where its design puts it, with its caption or initial
// text; panels and labels take no focus, edit boxes are editable, and no
// button is a default button.
inline void ExpectDesigned(std::initializer_list<Designed> controls) {
    for (const Designed& c : controls) {
        SCOPED_TRACE(c.w->objectName().toStdString());
        EXPECT_EQ(c.w->geometry(), c.geometry);
        if (auto* label = qobject_cast<QLabel*>(c.w)) {
            EXPECT_EQ(label->text(), c.text);
            EXPECT_EQ(label->focusPolicy(), Qt::NoFocus);
        }
        if (auto* edit = qobject_cast<QLineEdit*>(c.w)) {
            EXPECT_EQ(edit->text(), c.text);
            EXPECT_FALSE(edit->isReadOnly());
            EXPECT_EQ(edit->maxLength(), 32767);  // Qt's default: no limit set
        }
        if (auto* button = qobject_cast<QPushButton*>(c.w)) {
            EXPECT_EQ(button->text(), c.text);
            EXPECT_FALSE(button->isDefault());
            EXPECT_FALSE(button->autoDefault());
        }
    }
}
