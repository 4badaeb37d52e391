// The application object keeps the program running when a handler throws, and
// tells the user through the dialogs the windows use.
#include "app/main/lumadex_application.h"

#include <QPushButton>
#include <QtTest>
#include <stdexcept>

#include "support/qt_test_main.h"
#include "support/scripted_dialogs.h"

class LumadexApplicationTest : public QObject {
    Q_OBJECT
public:
    // The test only reads the dialogs; the test main owns them and also hands them to the
    // application, so what the application shows can be checked here.
    explicit LumadexApplicationTest(ScriptedDialogs& dialogs) : dialogs_(dialogs) {}

private slots:
    void escapedErrorsAreShownAndTheProgramGoesOn();

private:
    ScriptedDialogs& dialogs_;
};

void LumadexApplicationTest::escapedErrorsAreShownAndTheProgramGoesOn() {
    QWidget window;
    auto* failing = new QPushButton(QStringLiteral("fails"), &window);
    auto* strange = new QPushButton(QStringLiteral("throws no exception"), &window);
    auto* working = new QPushButton(QStringLiteral("works"), &window);
    failing->move(0, 0);
    strange->move(0, 40);
    working->move(0, 80);
    int worked = 0;
    QObject::connect(failing, &QPushButton::clicked,
                     [] { throw std::runtime_error("The file cannot be read."); });
    // A thrown int carries no message, so the application is expected to fall back to its general
    // text for it.
    QObject::connect(strange, &QPushButton::clicked, [] { throw 42; });
    QObject::connect(working, &QPushButton::clicked, [&] { ++worked; });
    window.show();

    QTest::mouseClick(failing, Qt::LeftButton);
    QTest::mouseClick(strange, Qt::LeftButton);
    QTest::mouseClick(working, Qt::LeftButton);
    // One box per failing click, in click order: the exception's own text first, then the general
    // text for the int.
    QCOMPARE(dialogs_.texts("unexpectedError"),
             (QStringList{QStringLiteral("The file cannot be read."),
                          QStringLiteral("An unexpected error stopped this operation.")}));
    // The working click adds no box, and its handler still runs after the two failures.
    QCOMPARE(dialogs_.shown.size(), size_t(2));
    QCOMPARE(worked, 1);
    QVERIFY(window.isVisible());
}

static int lumadexApplicationTestMain(int argc, char** argv) {
    LumadexApplication app(argc, argv);
    ScriptedDialogs dialogs;
    // The application gets the dialogs before any test runs, and gives them up again before
    // `dialogs` is destroyed at return.
    app.setDialogs(&dialogs);
    LumadexApplicationTest test(dialogs);
    const int status = QTest::qExec(&test, argc, argv);
    app.setDialogs(nullptr);
    return status;
}
LUMADEX_QT_TEST_REGISTER(lumadexApplicationTestMain);

#include "lumadex_application_test.moc"
