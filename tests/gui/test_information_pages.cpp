// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Tolvik authors
// The information page, the questions page and the about window as the
// student meets them in the program: the memos' texts and look, what the
// memos let the student do, the Help button and the one about window it
// shows, the clock, the hints and the tab order of the page, and closing the
// program while the about window is open.

#include "window_fixture.h"

#include "about/tform2.h"
#include "controls/clock_label.h"
#include "controls/locale_formats.h"
#include "controls/memo.h"

#include <QClipboard>
#include <QDateTime>
#include <QFontInfo>
#include <QHelpEvent>
#include <QImage>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>
#include <QTimer>
#include <QToolTip>

#include <memory>

using controls::ClockLabel;
using controls::LocaleFormats;
using controls::Memo;

namespace {

const QStringList titleLines = {
    QStringLiteral("Лабораторна робота №1.5."),
    QStringLiteral(" \"ДОСЛІДЖЕННЯ ЯВИЩА РЕЗОНАНСУ НАПРУГ\""),
};

const QStringList aimsLines = {
    QStringLiteral("          Мета роботи"),
    QStringLiteral("  1.) Навчитися визначати параметри котушки "),
    QStringLiteral("індуктивності."),
    QStringLiteral("  2.) Вивчити умови виникнення резонансу напруг."),
    QStringLiteral("  3.) Дослідити явище резонансу напруг."),
    QStringLiteral("  4.) Навчитися опрацьовувати дані досліду."),
    QStringLiteral("  5.) Навчитися за даними досліду будувати графіки і "),
    QStringLiteral("діаграми. "),
};

const QStringList questionLines = {
    QStringLiteral(""),
    QStringLiteral("     1.) Записати закон Ома для визначення струму в досліджуваному "),
    QStringLiteral("   електричному колі."),
    QStringLiteral("     "),
    QStringLiteral("     2.) Навести якісні і кількісні умови, при яких виникає резонанс "),
    QStringLiteral("   напруг. Яким способом можна його досягти?"),
    QStringLiteral(""),
    QStringLiteral("     3.) Як визначається величина резонансної частоти? "),
    QStringLiteral(""),
    QStringLiteral("     4.) Як впливає зміна частоти прикладеної синусоїдної напруги на "),
    QStringLiteral("   величину реактивного опору електричного кола?"),
    QStringLiteral(""),
    QStringLiteral("     5.) Від чого залежить величина кута зсуву між напругою і струмом?"),
    QStringLiteral(""),
    QStringLiteral("     6.) Які явища виникають при резонансі напруг? У чому полягає "),
    QStringLiteral("   небезпека резонансу напруг?"),
    QStringLiteral(""),
    QStringLiteral("     7.) Пояснити принцип побудови векторних діаграм."),
    QStringLiteral(""),
    QStringLiteral("     8.) Зробити висновок."),
};

// The system's active-border colour, the background of every memo here.
const QColor activeBorder(180, 180, 180);

const QStringList allMemos = {"Memo1", "Memo2", "Memo3", "Memo6", "Memo7"};

const char *pageOf(const QString &memo)
{
    return memo == u"Memo6" ? "TabSheet4" : "TabSheet1";
}

int visibleAboutWindows()
{
    int count = 0;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (qobject_cast<TForm2 *>(window) && window->isVisible())
            ++count;
    }
    return count;
}

bool hasPixel(const QImage &image, const QColor &colour)
{
    const QRgb wanted = colour.rgb();
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if ((image.pixel(x, y) & 0xffffff) == (wanted & 0xffffff))
                return true;
        }
    }
    return false;
}

// What the hint machinery shows when the pointer rests on a control.
QString hintShownOn(QWidget *target)
{
    QToolTip::hideText();
    QHelpEvent event(QEvent::ToolTip, QPoint(2, 2), target->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(target, &event);
    const QString shown = QToolTip::isVisible() ? QToolTip::text() : QString();
    QToolTip::hideText();
    return shown;
}

} // namespace

class TestInformationPages : public QObject
{
    Q_OBJECT

    WindowFixture w;
    std::unique_ptr<TForm2> about;

    Memo *memo(const QString &name) const { return w.find<Memo>(name.toLatin1().constData()); }

    QPushButton *aboutOk() const
    {
        return about->findChild<QPushButton *>(QStringLiteral("Button1"));
    }

    void clickHelp() const { QTest::mouseClick(w.form->BitBtn2, Qt::LeftButton); }

  private slots:
    void init();
    void cleanup();

    void memoTexts_data();
    void memoTexts();
    void memosWithFreeWording();
    void memoLook_data();
    void memoLook();
    void memoShowsAllItsText_data();
    void memoShowsAllItsText();
    void memoIsReadOnly_data();
    void memoIsReadOnly();
    void pageControls_data();
    void pageControls();
    void pageControlsDoNotOverlap();
    void tabOrder();
    void hints_data();
    void hints();
    void clockShowsTheCurrentTime();
    void clockKeepsItsLeftEdge();
    void clockStaysInsideThePage_data();
    void clockStaysInsideThePage();
    void helpShowsOneAboutWindow();
    void enterRightAfterHelpClosesAbout();
    void altH_data();
    void altH();
    void closingWithAboutOpenEndsProgram();
};

void TestInformationPages::init()
{
    w.open();
    about = std::make_unique<TForm2>();
    w.form->setAboutWindow(about.get());
}

void TestInformationPages::cleanup()
{
    w.form->setAboutWindow(nullptr);
    about.reset();
    w.form.reset();
    LocaleFormats::refresh();
}

void TestInformationPages::memoTexts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("title") << "Memo2" << titleLines;
    QTest::newRow("aims") << "Memo3" << aimsLines;
    QTest::newRow("questions") << "Memo6" << questionLines;
}

// Line by line, the blanks at either end included.
void TestInformationPages::memoTexts()
{
    QFETCH(QString, name);
    QFETCH(QStringList, expected);

    const QStringList lines = memo(name)->lines();
    QCOMPARE(lines.size(), expected.size());
    for (int i = 0; i < lines.size(); ++i) {
        QVERIFY2(
            lines[i] == expected[i],
            qPrintable(
                QString("line %1: \"%2\", expected \"%3\"").arg(i + 1).arg(lines[i], expected[i])));
    }
}

void TestInformationPages::memosWithFreeWording()
{
    // The institution memo: the name over two lines, the faculty, the
    // department, each name in capitals under its word.
    const QStringList institution = memo("Memo1")->lines();
    QCOMPARE(institution.size(), 6);
    QCOMPARE(institution[2], QString("Факультет"));
    QCOMPARE(institution[4], QString("Кафедра"));
    for (int i : {0, 1, 3, 5}) {
        QVERIFY2(!institution[i].isEmpty() && institution[i] == institution[i].toUpper(),
                 qPrintable(institution[i]));
    }

    // The contact memo: an empty line, then six lines of text.
    const QStringList contact = memo("Memo7")->lines();
    QCOMPARE(contact.size(), 7);
    QCOMPARE(contact[0], QString());
    for (int i = 1; i < 7; ++i)
        QVERIFY2(!contact[i].trimmed().isEmpty(), qPrintable(QString("line %1").arg(i + 1)));
}

void TestInformationPages::memoLook_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<int>("points");
    QTest::addColumn<int>("pixels");
    QTest::addColumn<QColor>("textColour");
    QTest::addColumn<int>("alignment");
    QTest::addColumn<bool>("sunkenBorder");
    QTest::addColumn<int>("cursor");

    const int centred = Qt::AlignHCenter;
    const int left = Qt::AlignLeft;
    QTest::newRow("institution") << "Memo1" << QRect(56, 28, 497, 133) << 12 << 16
                                 << QColor(0, 128, 128) << centred << false << int(Qt::IBeamCursor);
    QTest::newRow("title") << "Memo2" << QRect(58, 219, 679, 70) << 16 << 21 << QColor(0, 0, 128)
                           << centred << false << int(Qt::IBeamCursor);
    QTest::newRow("aims") << "Memo3" << QRect(42, 328, 415, 169) << 12 << 16 << QColor(128, 0, 0)
                          << left << false << int(Qt::IBeamCursor);
    QTest::newRow("contact") << "Memo7" << QRect(496, 304, 273, 129) << 10 << 13
                             << QColor(0, 128, 0) << centred << true << int(Qt::WhatsThisCursor);
    QTest::newRow("questions") << "Memo6" << QRect(0, 0, 784, 503) << 14 << 19 << QColor(0, 0, 128)
                               << left << true << int(Qt::PointingHandCursor);
}

// Place, size, font, colours, alignment, border and the pointer the student
// sees over the text; the colours are read back from the drawn memo.
void TestInformationPages::memoLook()
{
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    QFETCH(int, points);
    QFETCH(int, pixels);
    QFETCH(QColor, textColour);
    QFETCH(int, alignment);
    QFETCH(bool, sunkenBorder);
    QFETCH(int, cursor);

    w.showPage(pageOf(name));
    Memo *m = memo(name);
    QCOMPARE(m->parentWidget()->objectName(), QString(pageOf(name)));
    QCOMPARE(m->geometry(), geometry);
    QCOMPARE(m->font().family(), QString("MS Sans Serif"));
    QCOMPARE(m->font().pointSize(), points);
    QVERIFY(!m->font().bold() && !m->font().italic());
    QCOMPARE(QFontInfo(m->font()).pixelSize(), pixels);
    QCOMPARE(int(m->alignment() & Qt::AlignHorizontal_Mask), alignment);
    QCOMPARE(m->frameShape() == QFrame::NoFrame, !sunkenBorder);
    if (sunkenBorder) {
        QCOMPARE(m->frameShadow(), QFrame::Sunken);
        QCOMPARE(m->frameWidth(), 1);
    }
    QCOMPARE(m->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(m->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(m->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    // The pointer over the text is the viewport's, also once it has moved.
    QCOMPARE(int(m->viewport()->cursor().shape()), cursor);
    QTest::mouseMove(m->viewport(), m->viewport()->rect().center());
    QCOMPARE(int(m->viewport()->cursor().shape()), cursor);

    const QImage drawn = m->grab().toImage();
    const int inside = m->frameWidth() + 1;
    QCOMPARE(drawn.pixelColor(inside, inside), activeBorder); // each memo starts with blanks
    QVERIFY2(hasPixel(drawn, textColour), "no pixel in the text colour");
}

void TestInformationPages::memoShowsAllItsText_data()
{
    QTest::addColumn<QString>("name");
    for (const QString &name : allMemos)
        QTest::newRow(qPrintable(name)) << name;
}

// A memo has no scroll bars: its last line must lie inside it.
void TestInformationPages::memoShowsAllItsText()
{
    QFETCH(QString, name);

    w.showPage(pageOf(name));
    Memo *m = memo(name);
    QTextCursor end(m->document());
    end.movePosition(QTextCursor::End);
    const QRect lastLine = m->cursorRect(end);
    QVERIFY2(lastLine.bottom() < m->viewport()->height(),
             qPrintable(QString("last line ends at %1, the memo shows %2 pixels")
                            .arg(lastLine.bottom() + 1)
                            .arg(m->viewport()->height())));
    QCOMPARE(m->verticalScrollBar()->maximum(), 0);
}

void TestInformationPages::memoIsReadOnly_data()
{
    memoShowsAllItsText_data();
}

// Typing, deleting, pasting and cutting change nothing; the caret moves and
// the text can be selected and copied, by the keys and by the memo's calls.
void TestInformationPages::memoIsReadOnly()
{
    QFETCH(QString, name);

    w.showPage(pageOf(name));
    Memo *m = memo(name);
    const QString before = m->toPlainText();
    m->setFocus(Qt::MouseFocusReason);
    QCOMPARE(QApplication::focusWidget(), m);

    QApplication::clipboard()->setText(QStringLiteral("pasted"));
    QTest::keyClicks(m, QStringLiteral("abc 1"));
    // A Cyrillic letter, as a key and as an input method's text.
    QKeyEvent letter(QEvent::KeyPress, 0, Qt::NoModifier, QStringLiteral("й"));
    QApplication::sendEvent(m, &letter);
    QInputMethodEvent composed;
    composed.setCommitString(QStringLiteral("й"));
    QApplication::sendEvent(m, &composed);
    for (int key : {Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Return})
        QTest::keyClick(m, Qt::Key(key));
    QTest::keyClick(m, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(m, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(m, Qt::Key_X, Qt::ControlModifier);
    QTest::keyClick(m, Qt::Key_Delete);
    QCOMPARE(m->toPlainText(), before);
    QVERIFY(!m->document()->isModified());

    // The caret: Ctrl+End goes to the end, Shift+Home selects the last line.
    QTest::keyClick(m, Qt::Key_End, Qt::ControlModifier);
    QCOMPARE(m->textCursor().position(), before.size());
    QTest::keyClick(m, Qt::Key_Home, Qt::ShiftModifier);
    QCOMPARE(m->textCursor().selectedText(), before.section(QChar('\n'), -1));

    QTest::keyClick(m, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(m, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), before);

    QApplication::clipboard()->clear();
    m->moveCursor(QTextCursor::Start);
    m->selectAll();
    m->copy();
    QCOMPARE(QApplication::clipboard()->text(), before);
    QCOMPARE(m->toPlainText(), before);
}

void TestInformationPages::pageControls_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<int>("cursor");
    QTest::addColumn<bool>("takesFocus");

    QTest::newRow("Close") << "BitBtn1" << QRect(656, 456, 107, 33) << int(Qt::PointingHandCursor)
                           << true;
    QTest::newRow("Help") << "BitBtn2" << QRect(536, 456, 107, 33) << int(Qt::PointingHandCursor)
                          << true;
    QTest::newRow("emblem") << "Image2" << QRect(582, 11, 147, 142) << int(Qt::ArrowCursor)
                            << false;
}

void TestInformationPages::pageControls()
{
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    QFETCH(int, cursor);
    QFETCH(bool, takesFocus);

    QWidget *control = w.find(name.toLatin1().constData());
    QCOMPARE(control->parentWidget(), w.form->TabSheet1);
    QCOMPARE(control->geometry(), geometry);
    QCOMPARE(int(control->cursor().shape()), cursor);
    QCOMPARE(control->focusPolicy() != Qt::NoFocus, takesFocus);
    if (auto *image = qobject_cast<QLabel *>(control))
        QCOMPARE(image->pixmap().deviceIndependentSize().toSize(), geometry.size());
    QCOMPARE(w.form->BitBtn1->text(), QString("&Close"));
    QCOMPARE(w.form->BitBtn2->text(), QString("&Help"));
}

// With the clock sized to the current time, nothing on the page overlaps.
void TestInformationPages::pageControlsDoNotOverlap()
{
    QList<QWidget *> controls;
    for (QWidget *child : w.form->TabSheet1->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (child->objectName() != u"Bevel1")
            controls << child;
    }
    QCOMPARE(controls.size(), 8);
    for (int i = 0; i < controls.size(); ++i) {
        QVERIFY2(w.form->TabSheet1->rect().contains(controls[i]->geometry()),
                 qPrintable(controls[i]->objectName()));
        for (int j = i + 1; j < controls.size(); ++j) {
            QVERIFY2(
                !controls[i]->geometry().intersects(controls[j]->geometry()),
                qPrintable(controls[i]->objectName() + " overlaps " + controls[j]->objectName()));
        }
    }
}

void TestInformationPages::tabOrder()
{
    QCOMPARE(w.form->abcClockLabel1->focusPolicy(), Qt::NoFocus);
    QCOMPARE(w.find("Image2")->focusPolicy(), Qt::NoFocus);
    QWidget *tabStrip = w.form->PageControl1->tabBar();
    QCOMPARE(QApplication::focusWidget(), tabStrip);
    QStringList visited;
    for (int i = 0; i < 7; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(visited, (QStringList{"Memo1", "Memo2", "Memo3", "BitBtn1", "BitBtn2", "Memo7",
                                   tabStrip->objectName()}));

    // On the questions page the memo is the only stop besides the tab strip.
    w.showPage("TabSheet4");
    tabStrip->setFocus(Qt::TabFocusReason);
    QTest::keyClick(tabStrip, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), memo("Memo6"));
    QTest::keyClick(memo("Memo6"), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), tabStrip);
}

void TestInformationPages::hints_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("shows");
    QTest::newRow("emblem credits the author") << "Image2" << true;
    for (const char *name : {"BitBtn1", "BitBtn2", "abcClockLabel1"})
        QTest::newRow(name) << name << false;
    for (const QString &name : allMemos)
        QTest::newRow(qPrintable(name)) << name << false;
}

void TestInformationPages::hints()
{
    QFETCH(QString, name);
    QFETCH(bool, shows);

    w.showPage(pageOf(name));
    QWidget *target = w.find(name.toLatin1().constData());
    if (auto *m = qobject_cast<Memo *>(target))
        target = m->viewport(); // the pointer rests on the text
    const QString hint = hintShownOn(target);
    QCOMPARE(!hint.isEmpty(), shows);
    if (shows)
        QCOMPARE(hint, target->toolTip());
}

// The text is set on the clock's ticks, so it shows the current second or
// the one before (a tick may fall between reading and comparing).
void TestInformationPages::clockShowsTheCurrentTime()
{
    ClockLabel *clock = w.form->abcClockLabel1;
    const auto shownAt = [](const QDateTime &moment) {
        return ClockLabel::formatC(moment, LocaleFormats::shortDateFormat(),
                                   LocaleFormats::longTimeFormat());
    };
    const QDateTime before = QDateTime::currentDateTime();
    const QString text = clock->text();
    const QDateTime after = QDateTime::currentDateTime();
    const QStringList possible = {shownAt(before.addSecs(-1)), shownAt(before), shownAt(after)};
    QVERIFY2(possible.contains(text), qPrintable(text + " not in " + possible.join(" | ")));

    QCOMPARE(clock->font().family(), QString("MS Sans Serif"));
    QCOMPARE(clock->font().pointSize(), 14);
    QCOMPARE(QFontInfo(clock->font()).pixelSize(), 19);
    QCOMPARE(clock->palette().color(clock->foregroundRole()), QColor(0, 255, 255));
    QVERIFY(!clock->autoFillBackground());
    QVERIFY2(hasPixel(clock->grab().toImage(), QColor(0, 255, 255)), "no aqua pixel");
}

// The clock goes on while another page is shown, and after a tick it still
// starts at 584, is as wide as its text and as high as the form says.
void TestInformationPages::clockKeepsItsLeftEdge()
{
    ClockLabel *clock = w.form->abcClockLabel1;
    const QString first = clock->text();
    w.showPage("TabSheet4");
    QTRY_VERIFY_WITH_TIMEOUT(clock->text() != first, 3000);
    w.showPage("TabSheet1");
    QCOMPARE(clock->pos(), QPoint(584, 176));
    QCOMPARE(clock->size(), QSize(clock->sizeHint().width(), 24));
    QCOMPARE(clock->interval(), 1000);
    QCOMPARE(clock->format(), QString("c"));
}

void TestInformationPages::clockStaysInsideThePage_data()
{
    QTest::addColumn<QString>("dateFormat");
    QTest::addColumn<QString>("timeFormat");
    QTest::addColumn<QString>("expected");
    QTest::newRow("uk_UA") << "dd.MM.yyyy"
                           << "HH:mm:ss"
                           << "15.12.2026 16:45:40";
    QTest::newRow("de_DE") << "dd.MM.yy"
                           << "HH:mm:ss"
                           << "15.12.26 16:45:40";
    QTest::newRow("en_US") << "M/d/yyyy"
                           << "h:mm:ss AP"
                           << "12/15/2026 4:45:40 PM";
}

// Under a date format longer than the Ukrainian one the clock's text would
// run off the page: the clock moves left just enough, clear of the emblem
// above it and of every other control; where the text fits it stays at 584.
void TestInformationPages::clockStaysInsideThePage()
{
    QFETCH(QString, dateFormat);
    QFETCH(QString, timeFormat);
    ClockLabel *clock = w.form->abcClockLabel1;
    LocaleFormats::setShortDateFormat(dateFormat);
    LocaleFormats::setLongTimeFormat(controls::LongTimeFormat::fromPattern(timeFormat));
    clock->showTime(QDateTime(QDate(2026, 12, 15), QTime(16, 45, 40)));
    QTEST(clock->text(), "expected");

    const QRect page = w.form->TabSheet1->rect();
    QCOMPARE(clock->size(), QSize(clock->sizeHint().width(), 24));
    QCOMPARE(clock->y(), 176);
    QVERIFY2(page.adjusted(0, 0, -ClockLabel::pageMargin, 0).contains(clock->geometry()),
             qPrintable(QString("%1 at %2..%3")
                            .arg(clock->text())
                            .arg(clock->x())
                            .arg(clock->geometry().right())));
    if (584 + clock->width() <= page.right() + 1 - ClockLabel::pageMargin)
        QCOMPARE(clock->x(), 584);
    for (QWidget *child : w.form->TabSheet1->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (child != clock && child->objectName() != u"Bevel1")
            QVERIFY2(!child->geometry().intersects(clock->geometry()),
                     qPrintable(child->objectName()));
    }
}

// A second Help click brings back the same window, where the student left
// it, with the focus on its OK button; the main window stays usable.
void TestInformationPages::helpShowsOneAboutWindow()
{
    clickHelp();
    QVERIFY(QTest::qWaitForWindowActive(about.get()));
    QCOMPARE(QApplication::focusWidget(), aboutOk());
    QVERIFY(!QApplication::activeModalWidget());
    QVERIFY(w.form->isEnabled());

    const QPoint moved = about->pos() + QPoint(40, 30);
    about->move(moved);
    w.form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w.form.get()));
    clickHelp();
    QVERIFY(QTest::qWaitForWindowActive(about.get()));
    QCOMPARE(visibleAboutWindows(), 1);
    QCOMPARE(about->pos(), moved);
    QCOMPARE(QApplication::focusWidget(), aboutOk());
    QCOMPARE(w.form->PageControl1->currentWidget(), w.form->TabSheet1);
}

void TestInformationPages::enterRightAfterHelpClosesAbout()
{
    clickHelp();
    QVERIFY(QTest::qWaitForWindowActive(about.get()));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QVERIFY(!about->isVisible());

    // Hidden, not destroyed: the next click shows the same window again.
    clickHelp();
    QVERIFY(QTest::qWaitForWindowActive(about.get()));
    QCOMPARE(visibleAboutWindows(), 1);
}

void TestInformationPages::altH_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<bool>("opens");
    QTest::newRow("information") << "TabSheet1" << true;
    QTest::newRow("coil test") << "TabSheet2" << false;
    QTest::newRow("circuit") << "TabSheet3" << false;
    QTest::newRow("questions") << "TabSheet4" << false;
}

void TestInformationPages::altH()
{
    QFETCH(QString, page);
    QFETCH(bool, opens);

    w.showPage(page.toLatin1().constData());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_H, Qt::AltModifier);
    if (opens) {
        QTRY_VERIFY(about->isVisible()); // a mnemonic clicks with the button's animation
        QVERIFY(QTest::qWaitForWindowActive(about.get()));
        QCOMPARE(QApplication::focusWidget(), aboutOk());
    } else {
        QTest::qWait(300);
        QCOMPARE(visibleAboutWindows(), 0);
    }
}

// The about window never keeps the program alive: closing the main window
// while it is open ends the message loop with 0.
void TestInformationPages::closingWithAboutOpenEndsProgram()
{
    bool aboutOpenAtClose = false;
    QTimer::singleShot(0, w.form.get(), [this, &aboutOpenAtClose] {
        w.form->BitBtn2->click();
        QTimer::singleShot(0, w.form.get(), [this, &aboutOpenAtClose] {
            aboutOpenAtClose = about->isVisible();
            w.form->close();
        });
    });
    QTimer stuck; // ends a loop that the close failed to end, as a failure
    stuck.setSingleShot(true);
    connect(&stuck, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    stuck.start(5000);
    QCOMPARE(QApplication::exec(), 0);
    QVERIFY(aboutOpenAtClose);
}

QTEST_MAIN(TestInformationPages)
#include "test_information_pages.moc"
