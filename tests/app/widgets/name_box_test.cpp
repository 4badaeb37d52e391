// The name boxes of every window: what a paste (clipboard and Ctrl+V) or a
// keystroke may put in, and what reaches the design.
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>
#include <QToolTip>
#include <QtTest>

#include "app/panel/vfd_form.h"
#include "support/app_fixture.h"
#include "support/find_control.h"
#include "support/qt_test_main.h"

namespace {

// Puts the text on the clipboard and pastes it into the focused box with
// Ctrl+V, as a user does.
void paste(QLineEdit* box, const QString& text) {
    QGuiApplication::clipboard()->setText(text);
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
}

QString note() {
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}

// Leaves no note from the case before.
void clearNote() {
    QToolTip::hideText();
    QTRY_VERIFY(!QToolTip::isVisible());
}

}  // namespace

class NameBoxTest : public QObject {
    Q_OBJECT
private slots:
    void everyNameBoxRefusesWhatItsFieldCannotHold_data();
    void everyNameBoxRefusesWhatItsFieldCannotHold();
    void aPastedLatin1NameReachesTheDesignByteForByte();
};

void NameBoxTest::everyNameBoxRefusesWhatItsFieldCannotHold_data() {
    QTest::addColumn<int>("window");  // 0 panel editor, 1 front-panel keys, 2 IR keys
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("maxChars");
    QTest::newRow("Font") << 0 << int(TVFDForm::kFontPage) << "InputFontEdit" << 20;
    QTest::newRow("Icon") << 0 << int(TVFDForm::kIconPage) << "InIconNameEdit" << 19;
    QTest::newRow("Char") << 0 << int(TVFDForm::kCharPage) << "InCharEdit" << 20;
    QTest::newRow("Text") << 0 << int(TVFDForm::kTextPage) << "InTxtEdit" << 19;
    QTest::newRow("front-panel key name") << 1 << -1 << "InVKeyEdit" << 29;
    QTest::newRow("IR key name") << 2 << -1 << "InVKeyEdit" << 29;
}

void NameBoxTest::everyNameBoxRefusesWhatItsFieldCannotHold() {
    QFETCH(int, window);
    QFETCH(int, page);
    QFETCH(QString, box);
    QFETCH(int, maxChars);
    AppFixture app;
    QWidget* w = window == 0   ? static_cast<QWidget*>(app.windows->vfdForm.get())
                 : window == 1 ? static_cast<QWidget*>(app.windows->vfdKeyForm.get())
                               : static_cast<QWidget*>(app.windows->irKeyForm.get());
    w->show();
    QVERIFY(QTest::qWaitForWindowActive(w));
    if (page >= 0) app.windows->vfdForm->openPage(TVFDForm::Page(page));
    auto* edit = control<QLineEdit>(w, box);
    QTest::mouseClick(edit, Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), edit);
    QTest::keyClicks(edit, QStringLiteral("AB"));
    clearNote();

    // One character too many: nothing of it goes in, nothing is cut.
    paste(edit, QString(maxChars - 1, QLatin1Char('X')));
    QCOMPARE(edit->text(), QStringLiteral("AB"));
    QCOMPARE(note(), QStringLiteral("Not taken: a name here holds at most %1 characters, and "
                                    "this would make %2.")
                         .arg(maxChars)
                         .arg(maxChars + 1));
    clearNote();

    // A character the file cannot hold, in a paste that would fit.
    paste(edit, QStringLiteral("PLAY\u20AC"));
    QCOMPARE(edit->text(), QStringLiteral("AB"));
    QCOMPARE(note(), QStringLiteral("Not taken: a name can hold only Latin-1 characters, and "
                                    "\"\u20AC\" is not one."));
    clearNote();

    // What fits exactly goes in whole, Latin-1 beyond ASCII included.
    const QString fits = QStringLiteral("\u00C4") + QString(maxChars - 3, QLatin1Char('Y'));
    paste(edit, fits);
    QCOMPARE(edit->text(), QStringLiteral("AB") + fits);
    QCOMPARE(note(), QString());

    // The box is full: a typed character is refused the same way.
    QTest::keyClick(edit, Qt::Key_Z);
    QCOMPARE(edit->text(), QStringLiteral("AB") + fits);
    QVERIFY(note().contains(QStringLiteral("at most %1 characters").arg(maxChars)));
    // Making room lets it in again.
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClick(edit, Qt::Key_Z);
    QCOMPARE(edit->text().right(1), QStringLiteral("z"));
    QCOMPARE(edit->text().size(), maxChars);
}

void NameBoxTest::aPastedLatin1NameReachesTheDesignByteForByte() {
    AppFixture app;
    TVFDForm* panel = app.windows->vfdForm.get();
    panel->show();
    QVERIFY(QTest::qWaitForWindowActive(panel));
    panel->openPage(TVFDForm::kIconPage);
    auto* edit = control<QLineEdit>(panel, QStringLiteral("InIconNameEdit"));
    QTest::mouseClick(edit, Qt::LeftButton);
    paste(edit, QStringLiteral("D\u00C4MPFER\u00B0"));
    QTest::mouseClick(control<QPushButton>(panel, QStringLiteral("IconAddBtn")), Qt::LeftButton);
    const lumadex::Project& p = app.context.project();
    const int added = lumadex::tableCount(p.iconTable) - 1;
    // One byte per character, as Latin-1 spells it; no "?" anywhere.
    QCOMPARE(p.iconTable[std::size_t(added)].nameText(), std::string("D\xC4MPFER\xB0"));
    QVERIFY(app.dialogs.shown.empty());
}

LUMADEX_QTEST_MAIN(NameBoxTest);
#include "name_box_test.moc"
