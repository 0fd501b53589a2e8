// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Tolvik authors

// Pasting into every text control of the window through a real X server's
// clipboard, as a fresh login has it: empty, or holding an image, or text.
// Nothing and an image change nothing; text is pasted where typing may go.
// The test starts an Xvfb of its own and runs on the xcb platform, whose
// clipboard is the one that differs from the offscreen platform's; without
// Xvfb it is skipped (77).

#include "window_fixture.h"

#include <QClipboard>
#include <QComboBox>
#include <QImage>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QProcess>
#include <QStandardPaths>

#include <cstdio>

namespace {

enum class Clipboard
{
    Empty, // no program owns it, as after a fresh login
    Image,
    Text,
};

// A key press, Shift+Insert or a middle click, as the student pastes.
enum class Gesture
{
    CtrlV,
    ShiftInsert,
    MiddleClick,
};

} // namespace

Q_DECLARE_METATYPE(Clipboard)
Q_DECLARE_METATYPE(Gesture)

class TestPaste : public QObject
{
    Q_OBJECT

    WindowFixture w;

    // The control that takes the typing, and what it shows.
    QWidget *target(const QString &name) const
    {
        QWidget *control = w.form->findChild<QWidget *>(name);
        if (auto *spin = qobject_cast<controls::SpinEdit *>(control))
            return spin->lineEdit();
        if (auto *combo = qobject_cast<QComboBox *>(control))
            return combo->lineEdit();
        return control;
    }
    static QString textOf(const QWidget *control)
    {
        if (auto *memo = qobject_cast<const QPlainTextEdit *>(control))
            return memo->toPlainText();
        return static_cast<const QLineEdit *>(control)->text();
    }
    // The page that holds the control, shown, so that it can take the focus.
    void showPageOf(QWidget *control) const
    {
        QWidget *page = control;
        while (page && w.form->PageControl1->indexOf(page) < 0)
            page = page->parentWidget();
        const int index = w.form->PageControl1->indexOf(page);
        w.form->PageControl1->setTabVisible(index, true);
        w.form->PageControl1->setCurrentIndex(index);
    }

  private slots:
    void init()
    {
        w.open();
        QGuiApplication::clipboard()->clear(QClipboard::Clipboard);
        QGuiApplication::clipboard()->clear(QClipboard::Selection);
    }

    void pasteDoesWhatTheClipboardHolds_data();
    void pasteDoesWhatTheClipboardHolds();
};

void TestPaste::pasteDoesWhatTheClipboardHolds_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<Clipboard>("clipboard");
    QTest::addColumn<Gesture>("gesture");
    const QStringList controls{"Memo4",     "Memo5",     "Memo1",     "Edit1",    "Edit3",
                               "SpinEdit1", "SpinEdit2", "SpinEdit3", "ComboBox1"};
    const QList<std::pair<const char *, Gesture>> gestures{{"Ctrl+V", Gesture::CtrlV},
                                                           {"Shift+Insert", Gesture::ShiftInsert},
                                                           {"middle click", Gesture::MiddleClick}};
    for (const QString &control : controls) {
        for (const auto &[gestureName, gesture] : gestures) {
            QTest::addRow("%s, nothing, %s", qPrintable(control), gestureName)
                << control << Clipboard::Empty << gesture;
        }
        QTest::addRow("%s, image", qPrintable(control))
            << control << Clipboard::Image << Gesture::CtrlV;
        QTest::addRow("%s, text", qPrintable(control))
            << control << Clipboard::Text << Gesture::CtrlV;
    }
}

void TestPaste::pasteDoesWhatTheClipboardHolds()
{
    QFETCH(QString, control);
    QFETCH(Clipboard, clipboard);
    QFETCH(Gesture, gesture);
    QWidget *edit = target(control);
    QVERIFY(edit);
    showPageOf(w.form->findChild<QWidget *>(control));
    if (clipboard == Clipboard::Image) {
        QImage image(8, 8, QImage::Format_RGB32);
        image.fill(Qt::red);
        QGuiApplication::clipboard()->setImage(image);
    } else if (clipboard == Clipboard::Text) {
        QGuiApplication::clipboard()->setText("12");
    }
    edit->setFocus();
    QTRY_VERIFY(edit->hasFocus());
    const QString before = textOf(edit);

    switch (gesture) {
    case Gesture::CtrlV:
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        break;
    case Gesture::ShiftInsert:
        QTest::keyClick(edit, Qt::Key_Insert, Qt::ShiftModifier);
        break;
    case Gesture::MiddleClick: {
        QWidget *area = edit;
        if (auto *memo = qobject_cast<QPlainTextEdit *>(edit))
            area = memo->viewport();
        QTest::mouseClick(area, Qt::MiddleButton, {}, QPoint(4, 4));
        break;
    }
    }
    QTest::qWait(20);

    const QString after = textOf(edit);
    const auto *memo = qobject_cast<const QPlainTextEdit *>(edit);
    const bool takesText = clipboard == Clipboard::Text && !(memo && memo->isReadOnly());
    if (takesText)
        QVERIFY2(after.contains("12") && after.size() > before.size(), qPrintable(after));
    else
        QCOMPARE(after, before);
    QVERIFY2(w.errors.isEmpty(), qPrintable(w.errors.join('\n')));
}

// Starts an Xvfb on a free display and runs the tests on it through xcb.
int main(int argc, char **argv)
{
    const QString xvfb = QStandardPaths::findExecutable("Xvfb");
    if (xvfb.isEmpty()) {
        std::puts("SKIP: no Xvfb to give the test an X server");
        return 77;
    }
    QProcess server;
    server.setProcessChannelMode(QProcess::SeparateChannels);
    server.start(xvfb, {"-displayfd", "1", "-screen", "0", "1280x1024x24", "-nolisten", "tcp"});
    if (!server.waitForStarted() || !server.waitForReadyRead(10000)) {
        std::puts("SKIP: Xvfb did not start");
        return 77;
    }
    const QByteArray display = ':' + server.readLine().trimmed();
    qputenv("DISPLAY", display);
    qputenv("QT_QPA_PLATFORM", "xcb");
    int status = 0;
    {
        QApplication::setAttribute(Qt::AA_Use96Dpi, true);
        QApplication application(argc, argv);
        TestPaste test;
        status = QTest::qExec(&test, argc, argv);
    }
    server.terminate();
    server.waitForFinished();
    return status;
}

#include "test_paste.moc"
