// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Tolvik authors

// Pasting into the text controls of the window, and into every multi-line
// text field of every window (found by walking each window's widgets),
// through a real X server's clipboard, as a fresh login has it: empty, or
// holding an image, or text. Nothing and an image change nothing; text is
// pasted where typing may go. The test starts an Xvfb and an openbox of its
// own and runs on the xcb platform, whose clipboard is the one that differs
// from the offscreen platform's; without either it is skipped (77).

#include "window_fixture.h"

#include "about/tform2.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QImage>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QScrollArea>
#include <QStandardPaths>
#include <QTextEdit>

#include <cstdio>

namespace {

enum class Clipboard
{
    Empty, // no program owns it, as after a fresh login
    Image,
    Text,
};

// A key press, Shift+Insert or a middle click, as the student pastes; or the
// context menu's "Paste", chosen after the clipboard changed under the open
// menu (its text gone when the clipboard is to be empty, as when the program
// that owned it ends).
enum class Gesture
{
    CtrlV,
    ShiftInsert,
    MiddleClick,
    ContextMenu,
};

const QList<std::pair<const char *, Gesture>> pasteGestures{{"Ctrl+V", Gesture::CtrlV},
                                                            {"Shift+Insert", Gesture::ShiftInsert},
                                                            {"middle click", Gesture::MiddleClick}};

QString nameOf(const QWidget *widget)
{
    return widget->objectName().isEmpty() ? QString::fromLatin1(widget->metaObject()->className())
                                          : widget->objectName();
}

// A window's multi-line text fields, in the order of its widget tree.
QList<QAbstractScrollArea *> textFieldsOf(const QWidget *window)
{
    QList<QAbstractScrollArea *> fields;
    for (auto *area : window->findChildren<QAbstractScrollArea *>()) {
        if (area->window() == window &&
            (qobject_cast<QPlainTextEdit *>(area) || qobject_cast<QTextEdit *>(area)))
            fields << area;
    }
    return fields;
}

bool isReadOnly(const QWidget *field)
{
    if (auto *plain = qobject_cast<const QPlainTextEdit *>(field))
        return plain->isReadOnly();
    if (auto *rich = qobject_cast<const QTextEdit *>(field))
        return rich->isReadOnly();
    return static_cast<const QLineEdit *>(field)->isReadOnly();
}

} // namespace

Q_DECLARE_METATYPE(Clipboard)
Q_DECLARE_METATYPE(Gesture)

class TestPaste : public QObject
{
    Q_OBJECT

    WindowFixture w;
    std::unique_ptr<TForm2> about; // as the program makes it, beside the main window

    // The windows made only when first opened: the instructor's kit, from
    // the about window's button. Only the row that pastes into one opens
    // it, so that it takes the focus from no other window's row.
    void openWindowsMadeOnDemand(const QString &window = QString()) const
    {
        if (window.isEmpty() || window == QLatin1String("Form7"))
            about->findChild<QPushButton *>("Button3")->click();
    }

    // The multi-line text field `index` of the window named `window`, its
    // window shown and active and the field shown in it.
    QWidget *shownTextField(const QString &window, int index) const
    {
        openWindowsMadeOnDemand(window);
        QWidget *found = nullptr;
        for (QWidget *top : programWindows()) {
            if (nameOf(top) == window)
                found = top;
        }
        if (!found)
            return nullptr;
        const QList<QAbstractScrollArea *> fields = textFieldsOf(found);
        if (index >= fields.size())
            return nullptr;
        QAbstractScrollArea *field = fields[index];
        if (!found->isVisible()) {
            found->show();
            found->raise();
            found->activateWindow();
            if (!QTest::qWaitForWindowActive(found))
                return nullptr;
        }
        // The page that holds it, and the part of a scrolled area.
        for (QWidget *child = field; child != found; child = child->parentWidget()) {
            QWidget *parent = child->parentWidget();
            if (auto *pages = qobject_cast<QTabWidget *>(parent ? parent->parentWidget() : nullptr);
                pages && pages->indexOf(child) >= 0) {
                pages->setTabVisible(pages->indexOf(child), true);
                pages->setCurrentWidget(child);
            }
        }
        for (QWidget *parent = field->parentWidget(); parent != found;
             parent = parent->parentWidget()) {
            if (auto *scrolled = qobject_cast<QScrollArea *>(parent))
                scrolled->ensureWidgetVisible(field);
        }
        QApplication::processEvents();
        return field;
    }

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
        if (auto *plain = qobject_cast<const QPlainTextEdit *>(control))
            return plain->toPlainText();
        if (auto *rich = qobject_cast<const QTextEdit *>(control))
            return rich->toPlainText();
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

    void setClipboard(Clipboard clipboard) const
    {
        if (clipboard == Clipboard::Image) {
            QImage image(8, 8, QImage::Format_RGB32);
            image.fill(Qt::red);
            QGuiApplication::clipboard()->setImage(image);
        } else if (clipboard == Clipboard::Text) {
            QGuiApplication::clipboard()->setText("12");
        }
    }
    // Pastes into the focused `edit` as the gesture does.
    void paste(QWidget *edit, Clipboard clipboard, Gesture gesture) const;
    // Checks what the paste did: the clipboard's text went in where typing
    // may go, nothing else changed anything; no error was reported.
    // Focuses the field, pastes with the gesture and checks what it holds.
    void pasteInto(QWidget *edit, Clipboard clipboard, Gesture gesture) const
    {
        edit->setFocus();
        QTRY_VERIFY(edit->hasFocus());
        const QString before = textOf(edit);
        paste(edit, clipboard, gesture);
        verifyPasted(edit, clipboard, before);
    }

    void verifyPasted(const QWidget *edit, Clipboard clipboard, const QString &before) const
    {
        const QString after = textOf(edit);
        if (clipboard == Clipboard::Text && !isReadOnly(edit))
            QVERIFY2(after.contains("12") && after.size() > before.size(), qPrintable(after));
        else
            QCOMPARE(after, before);
        QVERIFY2(w.errors.isEmpty(), qPrintable(w.errors.join('\n')));
    }

  private slots:
    void init()
    {
        w.open();
        about = std::make_unique<TForm2>();
        w.form->setAboutWindow(about.get());
        QGuiApplication::clipboard()->clear(QClipboard::Clipboard);
        QGuiApplication::clipboard()->clear(QClipboard::Selection);
    }
    void cleanup()
    {
        w.form->setAboutWindow(nullptr);
        about.reset();
        w.form.reset();
    }

    void pasteDoesWhatTheClipboardHolds_data();
    void pasteDoesWhatTheClipboardHolds();
    void everyTextFieldOfEveryWindow_data();
    void everyTextFieldOfEveryWindow();
};

void TestPaste::paste(QWidget *edit, Clipboard clipboard, Gesture gesture) const
{
    QWidget *area = edit;
    if (auto *scrolled = qobject_cast<QAbstractScrollArea *>(edit))
        area = scrolled->viewport();
    switch (gesture) {
    case Gesture::CtrlV:
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        break;
    case Gesture::ShiftInsert:
        QTest::keyClick(edit, Qt::Key_Insert, Qt::ShiftModifier);
        break;
    case Gesture::MiddleClick:
        QTest::mouseClick(area, Qt::MiddleButton, {}, QPoint(4, 4));
        break;
    case Gesture::ContextMenu: {
        // The menu as it opens with text on the clipboard.
        QGuiApplication::clipboard()->setText("34");
        QContextMenuEvent open(QContextMenuEvent::Mouse, QPoint(4, 4),
                               area->mapToGlobal(QPoint(4, 4)));
        QApplication::sendEvent(area, &open);
        QTRY_VERIFY(QApplication::activePopupWidget());
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        QVERIFY(menu);
        QAction *pasteAction = menu->findChild<QAction *>("edit-paste");
        if (isReadOnly(edit)) {
            QVERIFY(!pasteAction || !pasteAction->isEnabled());
            menu->close();
            break;
        }
        QVERIFY2(pasteAction && pasteAction->isEnabled(), "the menu's Paste, enabled");
        QGuiApplication::clipboard()->clear(QClipboard::Clipboard);
        setClipboard(clipboard);
        pasteAction->trigger();
        menu->close();
        break;
    }
    }
    QTest::qWait(20);
}

void TestPaste::pasteDoesWhatTheClipboardHolds_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<Clipboard>("clipboard");
    QTest::addColumn<Gesture>("gesture");
    // The one-line controls; the memos are among every window's text fields.
    const QStringList controls{"Edit1",     "Edit3",     "SpinEdit1",
                               "SpinEdit2", "SpinEdit3", "ComboBox1"};
    for (const QString &control : controls) {
        for (const auto &[gestureName, gesture] : pasteGestures) {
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
    setClipboard(clipboard);
    pasteInto(edit, clipboard, gesture);
}

// Every multi-line text field of every window, found in the windows' widget
// trees (each with its window's name and its place among the window's
// fields): the paste gestures with nothing on the clipboard, and Ctrl+V of an
// image and of text; the context menu's Paste after the clipboard emptied or
// changed to text under it.
void TestPaste::everyTextFieldOfEveryWindow_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<int>("index");
    QTest::addColumn<Clipboard>("clipboard");
    QTest::addColumn<Gesture>("gesture");
    init();
    openWindowsMadeOnDemand();
    int found = 0;
    for (const QWidget *window : programWindows()) {
        const QList<QAbstractScrollArea *> fields = textFieldsOf(window);
        for (int i = 0; i < fields.size(); ++i) {
            const QString field =
                QStringLiteral("%1 %2 %3").arg(nameOf(window)).arg(i).arg(nameOf(fields[i]));
            for (const auto &[gestureName, gesture] : pasteGestures) {
                QTest::addRow("%s, nothing, %s", qPrintable(field), gestureName)
                    << nameOf(window) << i << Clipboard::Empty << gesture;
            }
            QTest::addRow("%s, image", qPrintable(field))
                << nameOf(window) << i << Clipboard::Image << Gesture::CtrlV;
            QTest::addRow("%s, text", qPrintable(field))
                << nameOf(window) << i << Clipboard::Text << Gesture::CtrlV;
            QTest::addRow("%s, emptied under the menu", qPrintable(field))
                << nameOf(window) << i << Clipboard::Empty << Gesture::ContextMenu;
            QTest::addRow("%s, text under the menu", qPrintable(field))
                << nameOf(window) << i << Clipboard::Text << Gesture::ContextMenu;
            ++found;
        }
    }
    cleanup();
    // The main window's memos and the report dialog's fields at least.
    QVERIFY2(found >= 5, qPrintable(QString::number(found)));
}

void TestPaste::everyTextFieldOfEveryWindow()
{
    QFETCH(QString, window);
    QFETCH(int, index);
    QFETCH(Clipboard, clipboard);
    QFETCH(Gesture, gesture);
    QWidget *edit = shownTextField(window, index);
    QVERIFY(edit);
    QVERIFY2(edit->isVisible(), qPrintable(nameOf(edit)));
    if (gesture != Gesture::ContextMenu)
        setClipboard(clipboard);
    pasteInto(edit, clipboard, gesture);
}

// Starts an Xvfb on a free display and openbox on it, and runs the tests
// there through xcb, under a window manager as on the lab's computers.
int main(int argc, char **argv)
{
    const QString xvfb = QStandardPaths::findExecutable("Xvfb");
    if (xvfb.isEmpty()) {
        std::puts("SKIP: no Xvfb to give the test an X server (package xvfb)");
        return 77;
    }
    const QString openbox = QStandardPaths::findExecutable("openbox");
    if (openbox.isEmpty()) {
        std::puts("SKIP: no openbox to manage the test's windows (package openbox)");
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
    // openbox runs its start-up command once it manages the screen.
    QProcess windowManager;
    windowManager.setStandardErrorFile(QProcess::nullDevice());
    windowManager.start(openbox, {"--sm-disable", "--startup", "echo managing"});
    QByteArray said;
    if (windowManager.waitForStarted()) {
        while (!said.contains("managing") && windowManager.waitForReadyRead(10000))
            said += windowManager.readAllStandardOutput();
    }
    if (!said.contains("managing")) {
        std::printf("FAIL: openbox did not start: %s\n", said.constData());
        server.terminate();
        server.waitForFinished();
        return 1;
    }
    int status = 0;
    {
        QApplication::setAttribute(Qt::AA_Use96Dpi, true);
        QApplication application(argc, argv);
        TestPaste test;
        status = QTest::qExec(&test, argc, argv);
    }
    windowManager.terminate();
    windowManager.waitForFinished();
    server.terminate();
    server.waitForFinished();
    return status;
}

#include "test_paste.moc"
