// The "Panel View" window of a whole program: opened from the main window and
// the panel editor, following the grid and the design, painting what core's
// picture says is lit, and opening the record of a clicked element.
#include "app/panel/panel_view_form.h"

#include <QHelpEvent>
#include <QToolTip>

#include "app/main/main_form.h"
#include "app/panel/show_runner.h"
#include "app/widgets/panel_picture_view.h"
#include "core/picture/panel_picture.h"
#include "support/keyboard.h"
#include "support/panel_window.h"
#include "support/qt_test_main.h"

using namespace panel_window;
using lumadex::PictureElement;
using lumadex::PictureKind;

namespace {

struct ViewWindow : PanelWindow {
    ViewWindow() {
        view = form->openPanelView();
        if (!QTest::qWaitForWindowExposed(view)) qFatal("panel view not exposed");
        picture = view->picture();
    }
    const lumadex::PanelPicture& drawn() const { return *picture->picture(); }
    const PictureElement& element(int i) const {
        return drawn().elements()[static_cast<std::size_t>(i)];
    }
    // The first element of that kind and name (and letter, for a segment).
    int find(PictureKind kind, const std::string& name, char letter = 0) const {
        for (int i = 0; i < static_cast<int>(drawn().elements().size()); ++i) {
            const PictureElement& e = element(i);
            if (e.kind == kind && e.name == name && (letter == 0 || e.letter == letter)) return i;
        }
        return -1;
    }
    // A point of the widget well inside the element, as the mouse would
    // find it: the element's own for `margin` pixels all round.
    QPoint pointOn(int i, int margin = 1) const {
        const QRect r = picture->elementRect(i).toAlignedRect();
        auto mine = [&](int x, int y) { return picture->elementAt(QPointF(x, y)) == i; };
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                if (mine(x, y) && mine(x - margin, y) && mine(x + margin, y) &&
                    mine(x, y - margin) && mine(x, y + margin))
                    return {x, y};
        qFatal("element %d has no point of its own", i);
    }
    void clickElement(int i) { QTest::mouseClick(picture, Qt::LeftButton, {}, pointOn(i)); }
    std::vector<bool> painted() const {
        std::vector<bool> lit;
        for (int i = 0; i < static_cast<int>(drawn().elements().size()); ++i)
            lit.push_back(picture->elementLit(i));
        return lit;
    }
    std::vector<bool> litInImage() const {
        return drawn().litStates(form->session().grid().displayImage());
    }

    TPanelViewForm* view;
    PanelPictureView* picture;
};

QColor pictureColour(std::string_view hex) {
    return QColor(QString::fromLatin1(hex.data(), qsizetype(hex.size())));
}

int distance(QColor a, QColor b) {
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
           std::abs(a.blue() - b.blue());
}

// The colour of the palette the pixel is nearest to.
QColor nearest(QColor pixel, std::initializer_list<QColor> palette) {
    QColor best;
    for (const QColor& c : palette)
        if (!best.isValid() || distance(pixel, c) < distance(pixel, best)) best = c;
    return best;
}

}  // namespace

class PanelViewFormTest : public QObject {
    Q_OBJECT
private slots:
    void openedFromBothWindowsMadeOnFirstUse();
    void followsEveryGridChange();
    void aDesignEditAppearsAtOnce();
    void paintsEachElementAsTheImageLightsIt();
    void clickingAnElementOpensItsRecord();
    void hoverNamesTheRecordItsBitsAndFindings();
};

void PanelViewFormTest::openedFromBothWindowsMadeOnFirstUse() {
    PanelWindow w;
    QVERIFY(!w.form->panelView());
    TMainForm* main = w.app.windows->mainForm.get();
    main->show();
    QTest::mouseClick(control<QPushButton>(main, "MainViewBtn"), Qt::LeftButton);
    TPanelViewForm* view = w.form->panelView();
    QVERIFY(view);
    QVERIFY(view->isVisible());
    QCOMPARE(view->windowTitle(), QStringLiteral("Panel View"));
    QCOMPARE(control<QPushButton>(main, "MainViewBtn")->text(), QStringLiteral("Panel View"));

    view->close();
    w.press("PanelViewBtn");
    QCOMPARE(w.form->panelView(), view);
    QVERIFY(view->isVisible());
    QCOMPARE(w.get<QPushButton>("PanelViewBtn")->text(), QStringLiteral("Panel View"));
}

void PanelViewFormTest::followsEveryGridChange() {
    ViewWindow w;
    const int title = w.find(PictureKind::Icon, "TITLE");  // 0x0B,0x80
    QVERIFY(title >= 0);
    QCOMPARE(w.painted(), std::vector<bool>(w.drawn().elements().size(), false));

    w.clickCell(0x0B * 8);
    QVERIFY(w.picture->elementLit(title));
    w.clickCell(0x0B * 8);
    QVERIFY(!w.picture->elementLit(title));

    w.press("Button4");  // Turn All On
    const std::vector<bool> allOn = w.painted();
    QCOMPARE(allOn, w.litInImage());
    QVERIFY(std::count(allOn.begin(), allOn.end(), true) > 100);
    w.press("Button9");  // Turn All Off
    QCOMPARE(w.painted(), std::vector<bool>(allOn.size(), false));

    // Every step of a Show run as it is played.
    w.openTab(TVFDForm::kTextPage);
    clickItem(w.get<QListWidget>("TextListBox"), 0);
    w.press("TurnOnBtn");
    const ShowRunner& runner = *w.app.windows->showRunner;
    int looks = 0;
    for (; runner.playing(); ++looks) {
        QCOMPARE(w.painted(), w.litInImage());
        QTest::qWait(5);
    }
    QVERIFY(looks > 5);
    const std::vector<bool> shown = w.painted();
    QCOMPARE(shown, w.litInImage());
    QVERIFY(std::count(shown.begin(), shown.end(), true) > 10);

    // Hidden, it catches up when shown again.
    w.view->hide();
    w.press("Button9");
    w.form->openPanelView();
    QCOMPARE(w.painted(), std::vector<bool>(allOn.size(), false));
}

void PanelViewFormTest::aDesignEditAppearsAtOnce() {
    ViewWindow w;
    // The user goes back to the panel editor, which the view had covered.
    w.form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w.form));
    w.openTab(TVFDForm::kIconPage);
    w.type("InIconNameEdit", QStringLiteral("KARAOKE"));
    w.press("IconAddBtn");
    // Added without a bit: nothing to light yet.
    QCOMPARE(w.find(PictureKind::Icon, "KARAOKE"), -1);
    w.clickCell(0x30 * 8 + 2);  // 0x30,0x20, lit now
    w.press("IconAssgnBtn");
    const int added = w.find(PictureKind::Icon, "KARAOKE");
    QVERIFY(added >= 0);
    QCOMPARE(lumadex::ramBitsText(w.element(added).bits), std::string("0x30,0x20"));
    QVERIFY(w.picture->elementLit(added));

    // Taken back, it goes.
    pressUndo(w.form);
    QCOMPARE(w.find(PictureKind::Icon, "KARAOKE"), -1);
}

void PanelViewFormTest::paintsEachElementAsTheImageLightsIt() {
    ViewWindow w;
    w.view->resize(1800, 600);
    QTRY_COMPARE(w.picture->width(), 1800);
    // Some of everything lit: a message and a wheel point.
    w.openTab(TVFDForm::kTextPage);
    clickItem(w.get<QListWidget>("TextListBox"), 0);
    w.press("TurnOnBtn");
    QVERIFY(w.app.showRunEnded());
    w.form->session().grid().setGridCell(0x07 * 8 + 1, true);  // wheel #1, 0x07,0x40

    const QColor lit = pictureColour(lumadex::kPictureColours.lit);
    const QColor unlit = pictureColour(lumadex::kPictureColours.unlit);
    const QColor dim = pictureColour(lumadex::kPictureColours.dim);
    const QColor flag = pictureColour(lumadex::kPictureColours.flag);
    const QColor panel = pictureColour(lumadex::kPictureColours.panel);
    const QImage shot = w.picture->grab().toImage();
    const std::vector<bool> expected = w.litInImage();
    int litSeen = 0;
    int flaggedIcons = 0;
    for (int i = 0; i < static_cast<int>(expected.size()); ++i) {
        const PictureElement& e = w.element(i);
        if (!e.bound()) continue;
        const bool on = expected[static_cast<std::size_t>(i)];
        litSeen += on;
        if (e.kind == PictureKind::Icon) {
            const QRect r = w.picture->elementRect(i).toAlignedRect();
            QList<QColor> seen;
            for (int y = r.top(); y <= r.bottom(); ++y)
                for (int x = r.left(); x <= r.right(); ++x)
                    seen << nearest(shot.pixelColor(x, y), {lit, dim, flag, panel});
            // A flagged frame is marked; frame and name take the element's state.
            QCOMPARE(seen.contains(flag), e.flagged());
            QCOMPARE(seen.contains(lit), on);
            flaggedIcons += e.flagged();
            continue;
        }
        const QPoint inside = w.pointOn(i, 3);
        QCOMPARE(nearest(shot.pixelColor(inside), {lit, unlit, panel}), on ? lit : unlit);
    }
    QVERIFY(litSeen > 10);
    QVERIFY(flaggedIcons > 0);
}

void PanelViewFormTest::clickingAnElementOpensItsRecord() {
    ViewWindow w;
    struct Case {
        PictureKind kind;
        std::string name;
        char letter;
        TVFDForm::Page page;
        const char* list;
        int row;
        const char* line;  // the second list and its row, or null
        int lineRow;
    };
    const Case cases[] = {
        {PictureKind::Icon, "PLAY", 0, TVFDForm::kIconPage, "IconListBox", 25, nullptr, -1},
        {PictureKind::Segment, "SEG_CHAP_HIGH", 'C', TVFDForm::kFontPage, "FontListBox", 2,
         "FontSegListBox", 2},
        {PictureKind::Wheel, "#3", 0, TVFDForm::kWheelPage, "WheelListBox", 2, nullptr, -1},
    };
    for (const Case& c : cases) {
        w.openTab(TVFDForm::kCharPage);
        const int i = w.find(c.kind, c.name, c.letter);
        QVERIFY2(i >= 0, c.name.c_str());
        w.clickElement(i);
        QCOMPARE(w.form->currentPage(), c.page);
        QCOMPARE(selectedRow(w.get<QListWidget>(c.list)), c.row);
        if (c.line) QCOMPARE(selectedRow(w.get<QListWidget>(c.line)), c.lineRow);
    }
    // The Icon page shows the clicked icon's bit.
    QCOMPARE(w.get<QLineEdit>("IconRBEdit")->text(), QStringLiteral("0x05,0x10"));
    // Opening a record sends nothing and changes nothing.
    QVERIFY(w.app.board.bytes.empty());
    QVERIFY(!w.app.context.document.changed());
}

void PanelViewFormTest::hoverNamesTheRecordItsBitsAndFindings() {
    ViewWindow w;
    auto hover = [&](int i) {
        const QPoint at = w.pointOn(i);
        QHelpEvent help(QEvent::ToolTip, at, w.picture->mapToGlobal(at));
        QApplication::sendEvent(w.picture, &help);
        return QToolTip::text();
    };
    const int title = w.find(PictureKind::Icon, "TITLE");
    QCOMPARE(hover(title), QStringLiteral("<p>TITLE 0x0B,0x80 (Icon record 1)</p>"));
    const int wheel = w.find(PictureKind::Wheel, "#1");
    QCOMPARE(hover(wheel), QStringLiteral("<p>wheel #1 0x07,0x40 (Wheel record 1)</p>"));
    // A flagged element says what the check found, one finding a line.
    for (int i = 0; i < static_cast<int>(w.drawn().elements().size()); ++i) {
        const PictureElement& e = w.element(i);
        if (e.kind != PictureKind::Icon || !e.flagged()) continue;
        const QString text = hover(i);
        QVERIFY2(text.count(QStringLiteral("<br>")) == static_cast<int>(e.findings.size()),
                 qPrintable(text));
        QVERIFY(text.contains(QString::fromStdString(e.name).toHtmlEscaped()));
        break;
    }
}

LUMADEX_QTEST_MAIN(PanelViewFormTest);
#include "panel_view_form_test.moc"
