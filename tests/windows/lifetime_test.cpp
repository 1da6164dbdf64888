// Who owns the windows and what their global references hold: the
// application object owns the main window, the main window (as Qt parent)
// every other one; a reference is null once its window is gone, however it
// went. Run under the sanitizers, these also catch a window destroyed twice.
#include <QApplication>
#include <QPointer>

#include "tests/windows/fixture.h"
#include "windows/Autor.h"
#include "windows/Bas.h"
#include "windows/Kalem.h"
#include "windows/Osnovni.h"
#include "windows/Srednji.h"
#include "windows/Visoki.h"

namespace {

class LifetimeTest : public WindowsTest {
  protected:
    // The six references, in the order of creation.
    static std::vector<kordax::gui::Form*> References() {
        return {frmKordax10, frmVisoki, frmBas, frmSrednji, frmKalem, AutorBox};
    }
};

TEST_F(LifetimeTest, TheMainWindowIsTheApplicationsAndOwnsTheOthers) {
    const std::vector<kordax::gui::Form*> forms = References();
    EXPECT_EQ(app().Forms(), forms);  // in the order of creation
    EXPECT_EQ(app().MainForm(), frmKordax10);
    EXPECT_EQ(frmKordax10->parent(), nullptr);
    for (std::size_t i = 1; i < forms.size(); ++i)
        EXPECT_EQ(forms[i]->parent(), frmKordax10) << forms[i]->objectName().toStdString();
}

TEST_F(LifetimeTest, ReferencesAreNullOnceTheApplicationObjectIsGone) {
    std::vector<QPointer<kordax::gui::Form>> windows;
    for (kordax::gui::Form* f : References()) windows.emplace_back(f);
    frmBas->Show();
    AutorBox->Show();
    app_.reset();
    for (const auto& w : windows) EXPECT_TRUE(w.isNull());
    for (kordax::gui::Form* f : References()) EXPECT_EQ(f, nullptr);
}

TEST_F(LifetimeTest, ASecondaryWindowDestroyedEarlyLeavesTheRestAlone) {
    const QPointer<TfrmBas> bas = frmBas;
    delete frmBas;
    EXPECT_TRUE(bas.isNull());
    EXPECT_EQ(frmBas, nullptr);
    EXPECT_EQ(app().Forms().size(), 5u);
    EXPECT_NE(frmVisoki, nullptr);
    EXPECT_EQ(frmVisoki->parent(), frmKordax10);
    // The menu items of the others still work, and the end destroys them once.
    frmKordax10->mnuVisoki->trigger();
    EXPECT_TRUE(frmVisoki->isVisible());
    app_.reset();
    EXPECT_EQ(frmVisoki, nullptr);
}

TEST_F(LifetimeTest, TheMainWindowDestroyedEarlyTakesTheOthersWithIt) {
    delete frmKordax10;
    EXPECT_EQ(app().MainForm(), nullptr);
    EXPECT_TRUE(app().Forms().empty());
    for (kordax::gui::Form* f : References()) EXPECT_EQ(f, nullptr);
    app_.reset();  // nothing left to destroy a second time
}

}  // namespace
