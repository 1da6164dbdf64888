// Checks shared by the window tests of the calculators: typing into a field
// and pressing a button as the user does, running a case of the shared page
// table through a window's page, the tab order of a window, the designed
// rectangle and text of each control, fonts, hints and tooltips, and
// reopening from the menu.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QColor>
#include <QFont>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QRect>
#include <QStringList>
#include <QTabWidget>
#include <QTest>
#include <QToolTip>
#include <QWidget>
#include <initializer_list>
#include <vector>

#include "platform/Form.h"
#include "platform/Hints.h"
#include "tests/page_cases.h"
#include "tests/windows/fixture.h"
#include "windows/Bas.h"
#include "windows/Osnovni.h"

// The text of a division by zero's message box, and the caption of every fault's box.
inline const QString kDivZero = QStringLiteral("Floating point division by zero.");
inline const QString kFaultCaption = QStringLiteral("Kordax10");

// Replaces the text of an edit box by typing: select all, delete, then the
// keys. A character beyond ASCII, which Qt Test has no key for, comes as a key
// press that carries its text, as from a keyboard layout that has it.
inline void Type(QLineEdit* edit, const QString& text) {
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    for (const QChar ch : text) {
        if (ch.unicode() < 0x80)
            QTest::keyClick(edit, char(ch.unicode()));
        else
            QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(ch), Qt::NoModifier);
    }
}

// Presses a button with the mouse, in its middle.
inline void Press(QPushButton* button) {
    QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
}

// One page of a calculator window: the fields the user fills in, in order,
// the button that computes, and the field that shows the line.
struct CalcPage {
    QTabWidget* notebook;  // the window's notebook, or nullptr for a window without pages
    int index;             // the page in the notebook
    std::vector<QLineEdit*> inputs;
    QPushButton* button;
    QLineEdit* result;
};

class CalcWindowTest : public WindowsTest {
  protected:
    // Shows the page, types `inputs` into its fields, presses its button and
    // returns its result field.
    static QLineEdit* Enter(const CalcPage& page, const QStringList& inputs) {
        EXPECT_EQ(static_cast<std::size_t>(inputs.size()), page.inputs.size())
            << "one text for each field of the page";
        if (page.notebook) page.notebook->setCurrentIndex(page.index);
        for (std::size_t i = 0; i < page.inputs.size() && i < std::size_t(inputs.size()); ++i)
            Type(page.inputs[i], inputs[int(i)]);
        Press(page.button);
        return page.result;
    }

    // Runs one case of the shared table through page `index` of the shown
    // window as the user does. A good case writes its line and shows no
    // message; a fault shows exactly one message box with its text and the
    // program's caption, and leaves the result field as it was. Either way the
    // inputs stay as typed and the other pages' fields are not touched.
    void RunCase(const std::vector<CalcPage>& pages, std::size_t index,
                 const kordax::cases::PageCase& c) {
        ASSERT_LT(index, pages.size());
        const CalcPage& page = pages[index];
        QStringList inputs;
        for (const std::string& text : c.inputs) inputs << QString::fromStdString(text);

        page.result->setText(QStringLiteral("previous"));
        std::vector<QStringList> others;
        for (const CalcPage& p : pages) {
            QStringList texts{p.result->text()};
            for (QLineEdit* e : p.inputs) texts << e->text();
            others.push_back(texts);
        }
        messages_.clear();

        Enter(page, inputs);

        if (!c.IsFault()) {
            const std::string line = page.result->text().toStdString();
            EXPECT_TRUE(kordax::cases::MatchesLine(line, c.expected))
                << "got \"" << line << "\"\n  expected \"" << c.expected << "\"";
            EXPECT_TRUE(messages_.empty());
        } else {
            EXPECT_EQ(page.result->text(), "previous");  // a fault writes nothing
            EXPECT_EQ(messages_.size(), 1u);
            if (!messages_.empty()) {
                EXPECT_EQ(messages_[0].text.toStdString(), c.expected);
                EXPECT_EQ(messages_[0].caption, kFaultCaption);
            }
        }
        for (std::size_t i = 0; i < page.inputs.size() && i < std::size_t(inputs.size()); ++i)
            EXPECT_EQ(page.inputs[i]->text(), inputs[int(i)])
                << page.inputs[i]->objectName().toStdString();
        for (std::size_t p = 0; p < pages.size(); ++p) {
            if (p == index) continue;
            QStringList texts{pages[p].result->text()};
            for (QLineEdit* e : pages[p].inputs) texts << e->text();
            EXPECT_EQ(texts, others[p]) << "page " << p;
        }
    }

    // The main window's instruction panel, where the long hints go.
    QString panel() { return frmKordax10->ploUputstvo->text(); }

    // Neither `window` nor any of its controls has a hint or a tooltip.
    static void ExpectNoHints(QWidget* window) {
        QList<QWidget*> all = window->findChildren<QWidget*>();
        all << window;
        for (QWidget* w : all) {
            EXPECT_EQ(kordax::gui::HintOf(w), "") << w->objectName().toStdString();
            EXPECT_EQ(kordax::gui::TooltipFor(w), "") << w->objectName().toStdString();
        }
    }

    // The pointer coming to `at` in `w` empties the instruction panel, and
    // resting there shows no tooltip.
    void ExpectPointingEmptiesThePanel(QWidget* w, QPoint at) {
        SCOPED_TRACE(w->objectName().toStdString());
        app().SetHint(QStringLiteral("Upisi Fp i Z"));
        ASSERT_EQ(panel(), "Upisi Fp i Z");
        PointAt(w, at);
        EXPECT_EQ(panel(), "");
        ExpectTooltipOnRest(w, at, "");
    }

    // Sends `w` the tooltip event that the pointer resting at `at` sends, and
    // expects the tooltip `text` to show, or none when `text` is empty.
    static void ExpectTooltipOnRest(QWidget* w, QPoint at, const QString& text) {
        SCOPED_TRACE(w->objectName().toStdString());
        QHelpEvent event(QEvent::ToolTip, at, w->mapToGlobal(at));
        QApplication::sendEvent(w, &event);
        if (text.isEmpty()) {
            EXPECT_FALSE(QToolTip::isVisible());
        } else {
            EXPECT_TRUE(QToolTip::isVisible());
            EXPECT_EQ(QToolTip::text(), text);
        }
        QToolTip::hideText();
    }

    // Brings the low-pass window to the front, then picks `item` `picks`
    // times: `window` must come back visible and in front of it.
    static void PickFromTheMenuOverAnother(QAction* item, QWidget* window, int picks) {
        frmKordax10->mnuBas->trigger();
        QApplication::processEvents();
        ASSERT_EQ(QApplication::activeWindow(), frmBas);
        for (int i = 0; i < picks; ++i) item->trigger();
        QApplication::processEvents();
        EXPECT_TRUE(window->isVisible());
        EXPECT_EQ(QApplication::activeWindow(), window);
    }
};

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

// The crossover windows' frame: a 427 x 273 client filled by the notebook,
// whose pages "6db/oct" and "12db/oct" start 5 pixels in and 26 down.
inline void ExpectCrossoverNotebook(QWidget* window, QTabWidget* nb) {
    EXPECT_EQ(window->size(), QSize(427, 273));
    EXPECT_EQ(nb->geometry(), QRect(0, 0, 427, 273));
    ASSERT_EQ(nb->count(), 2);
    EXPECT_EQ(nb->tabText(0), "6db/oct");
    EXPECT_EQ(nb->tabText(1), "12db/oct");
    for (int page = 0; page < 2; ++page)
        EXPECT_EQ(nb->widget(page)->mapTo(nb, QPoint(0, 0)), QPoint(5, 26)) << page;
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

// Each of `controls` has `font`, and black text on its own ground.
inline void ExpectFontWithBlackText(std::initializer_list<QWidget*> controls, const QFont& font) {
    for (QWidget* w : controls) {
        EXPECT_EQ(w->font(), font) << w->objectName().toStdString();
        EXPECT_EQ(w->palette().color(QPalette::WindowText), QColor(Qt::black))
            << w->objectName().toStdString();
    }
}

// Each of `fields` is filled with `colour`.
inline void ExpectFieldColour(std::initializer_list<QLineEdit*> fields, const QColor& colour) {
    for (QLineEdit* e : fields)
        EXPECT_EQ(e->palette().color(QPalette::Base), colour) << e->objectName().toStdString();
}
