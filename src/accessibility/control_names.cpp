// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Tolvik authors

#include "accessibility/control_names.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QLabel>
#include <QWidget>

#include <span>

namespace accessibility {

namespace {

// Gives the controls of two windows their texts for assistive tools, from constant tables keyed by
// object name. nameControls picks the window's table, finds each widget and sets its name,
// description, label and focus policy; what has no place in a QWidget goes into the dynamic
// properties named here. kindOf and chartWordsOf read those properties back, so the writer and the
// readers have to share these constants. Texts are translated when they are applied, so after a
// change of language the old ones stay until nameControls runs again.
const char kindProperty[] = "accessibleKind";
const char chartUnitsProperty[] = "accessibleUnits";
const char chartCurvesProperty[] = "accessibleCurves";

// One table row. Rows are filled by position, so a new field belongs at the end, with a default,
// or the existing rows shift their meaning. The pointers refer to string literals and are not
// owned.
struct ControlText
{
    // Has to equal the widget's object name exactly; the window itself may be named, as in the
    // Form1 row.
    const char *control;
    const char *name = nullptr;        // nullptr: Qt's own (caption, text)
    const char *description = nullptr; // nullptr: the control's hint
    // Object name of a QLabel in the same window. Setting it also lets the control take over a
    // container's hint as its description.
    const char *buddy = nullptr;       // the label shown before the control
    Kind kind = Kind::Plain;
};

// QT_TRANSLATE_NOOP only marks the text for the translation tools and leaves the source literal
// here; the lookup happens in translated(). The context has to be the same in both places, or the
// translation is not found.
constexpr const char *coilSchematic = QT_TRANSLATE_NOOP(
    "accessibility",
    "Два вхідні затискачі ліворуч, між ними вольтметр V; у верхньому проводі "
    "амперметр A; праворуч котушка Zк: активний опір Rк над індуктивним опором Xк, "
    "увімкнені послідовно між верхнім і нижнім проводом.");
constexpr const char *circuitSchematic = QT_TRANSLATE_NOOP(
    "accessibility",
    "Вхідна напруга Uвх на двох затискачах ліворуч, між ними вольтметр V1; у верхньому "
    "проводі амперметр A і змінний конденсатор C, до конденсатора приєднано вольтметр V2; "
    "далі котушка Zк: активний опір Rк над індуктивним опором Xк, до котушки приєднано "
    "вольтметр V3.");
// Both windows show the emblem, so their tables share this one text.
constexpr const char *emblem = QT_TRANSLATE_NOOP(
    "accessibility",
    "Синій щит із золотою облямівкою; на ньому світлий круг із червоною синусоїдою і "
    "блискавкою, під кругом витки котушки, у верхніх кутах знаки плюс і мінус.");

// A row that gives only a kind, such as Edit6, leaves the name and description untouched. Rows
// with a buddy are the fields whose visible caption is a separate label.
constexpr ControlText form1Texts[] = {
    {"Form1", nullptr, nullptr, nullptr, Kind::Window},
    {"PageControl1", QT_TRANSLATE_NOOP("accessibility", "Сторінки лабораторної роботи")},
    // information page
    {"Memo1", QT_TRANSLATE_NOOP("accessibility", "Заклад, факультет і кафедра")},
    {"Memo2", QT_TRANSLATE_NOOP("accessibility", "Назва лабораторної роботи")},
    {"Memo3", QT_TRANSLATE_NOOP("accessibility", "Мета роботи")},
    {"Memo7", QT_TRANSLATE_NOOP("accessibility", "Адреса лабораторії")},
    {"Image2", QT_TRANSLATE_NOOP("accessibility", "Емблема кафедри"), emblem},
    {"abcClockLabel1", nullptr, QT_TRANSLATE_NOOP("accessibility", "Поточні дата і час")},
    // coil test
    {"Memo4", QT_TRANSLATE_NOOP("accessibility", "Вказівка до випробування котушки")},
    {"Image1", QT_TRANSLATE_NOOP("accessibility", "Схема випробування котушки"), coilSchematic},
    {"Edit1", QT_TRANSLATE_NOOP("accessibility", "Напруга на котушці, змінний струм, В"), nullptr,
     "Label1"},
    {"Edit2", QT_TRANSLATE_NOOP("accessibility", "Струм котушки, змінний струм, А"), nullptr,
     "Label2"},
    {"Edit3", QT_TRANSLATE_NOOP("accessibility", "Частота змінного струму, Гц"), nullptr, "Label3"},
    {"Edit4", QT_TRANSLATE_NOOP("accessibility", "Напруга на котушці, постійний струм, В"), nullptr,
     "Label7"},
    {"Edit5", QT_TRANSLATE_NOOP("accessibility", "Струм котушки, постійний струм, А"), nullptr,
     "Label8"},
    {"BitBtn3", QT_TRANSLATE_NOOP("accessibility", "OK: обчислити параметри котушки")},
    // circuit investigation
    {"Memo5", QT_TRANSLATE_NOOP("accessibility", "Вказівка до дослідження резонансу")},
    {"Image3", QT_TRANSLATE_NOOP("accessibility", "Схема лабораторної установки"),
     circuitSchematic},
    {"SpinEdit1", QT_TRANSLATE_NOOP("accessibility", "Вхідна напруга, В"), nullptr, "Label13"},
    {"SpinEdit2", QT_TRANSLATE_NOOP("accessibility", "Ємність конденсатора, мкФ"), nullptr,
     "Label14"},
    {"BitBtn4", QT_TRANSLATE_NOOP("accessibility", "OK: обчислити параметри кола")},
    {"Edit6", nullptr, nullptr, nullptr, Kind::Concealed},
    {"Edit7", nullptr, nullptr, nullptr, Kind::Concealed},
    {"Edit8", nullptr, nullptr, nullptr, Kind::Concealed},
    // questions
    {"Memo6", QT_TRANSLATE_NOOP("accessibility", "Контрольні запитання")},
    // settings page
    {"Edit9", nullptr, nullptr, nullptr, Kind::Concealed},
    {"Edit10", nullptr, nullptr, nullptr, Kind::Concealed},
    {"StaticText25", nullptr, nullptr, "Label17"},
    {"SpinEdit3", QT_TRANSLATE_NOOP("accessibility", "Початкова ємність конденсатора, мкФ"),
     nullptr, "Label18"},
    {"SpinEdit4", QT_TRANSLATE_NOOP("accessibility", "Кінцева ємність конденсатора, мкФ"), nullptr,
     "Label21"},
    {"ComboBox1", QT_TRANSLATE_NOOP("accessibility", "Крок зміни ємності, мкФ"), nullptr,
     "Label23"},
    {"Panel4", QT_TRANSLATE_NOOP("accessibility", "Вибір графіків"), nullptr, nullptr, Kind::Group},
    {"Panel17", QT_TRANSLATE_NOOP("accessibility", "Зберегти графіки"), nullptr, nullptr,
     Kind::Group},
    {"GroupBox8", QT_TRANSLATE_NOOP("accessibility", "Графік 1: параметри")},
    {"GroupBox9", QT_TRANSLATE_NOOP("accessibility", "Графік 2: параметри")},
    {"GroupBox10", QT_TRANSLATE_NOOP("accessibility", "Графік 3: параметри")},
    {"GroupBox11", QT_TRANSLATE_NOOP("accessibility", "Графік 4: параметри")},
    {"Panel5", QT_TRANSLATE_NOOP("accessibility", "Графік 1: вигляд"), nullptr, nullptr,
     Kind::Group},
    {"Panel6", QT_TRANSLATE_NOOP("accessibility", "Графік 1: фон"), nullptr, nullptr, Kind::Group},
    {"Panel7", QT_TRANSLATE_NOOP("accessibility", "Графік 1: режим"), nullptr, nullptr,
     Kind::Group},
    {"Panel8", QT_TRANSLATE_NOOP("accessibility", "Графік 2: вигляд"), nullptr, nullptr,
     Kind::Group},
    {"Panel9", QT_TRANSLATE_NOOP("accessibility", "Графік 2: фон"), nullptr, nullptr, Kind::Group},
    {"Panel10", QT_TRANSLATE_NOOP("accessibility", "Графік 2: режим"), nullptr, nullptr,
     Kind::Group},
    {"Panel11", QT_TRANSLATE_NOOP("accessibility", "Графік 3: вигляд"), nullptr, nullptr,
     Kind::Group},
    {"Panel12", QT_TRANSLATE_NOOP("accessibility", "Графік 3: фон"), nullptr, nullptr, Kind::Group},
    {"Panel13", QT_TRANSLATE_NOOP("accessibility", "Графік 3: режим"), nullptr, nullptr,
     Kind::Group},
    {"Panel14", QT_TRANSLATE_NOOP("accessibility", "Графік 4: вигляд"), nullptr, nullptr,
     Kind::Group},
    {"Panel15", QT_TRANSLATE_NOOP("accessibility", "Графік 4: фон"), nullptr, nullptr, Kind::Group},
    {"Panel16", QT_TRANSLATE_NOOP("accessibility", "Графік 4: режим"), nullptr, nullptr,
     Kind::Group},
    {"Button1", QT_TRANSLATE_NOOP("accessibility", "Графік 1: побудувати")},
    {"Button2", QT_TRANSLATE_NOOP("accessibility", "Графік 2: побудувати")},
    {"Button3", QT_TRANSLATE_NOOP("accessibility", "Графік 3: побудувати")},
    {"Button4", QT_TRANSLATE_NOOP("accessibility", "Графік 4: побудувати")},
    {"SpeedButton1", QT_TRANSLATE_NOOP("accessibility", "Графік 1: копіювати"), nullptr, nullptr,
     Kind::TabFocus},
    {"SpeedButton2", QT_TRANSLATE_NOOP("accessibility", "Графік 2: копіювати"), nullptr, nullptr,
     Kind::TabFocus},
    {"SpeedButton3", QT_TRANSLATE_NOOP("accessibility", "Графік 3: копіювати"), nullptr, nullptr,
     Kind::TabFocus},
    {"SpeedButton4", QT_TRANSLATE_NOOP("accessibility", "Графік 4: копіювати"), nullptr, nullptr,
     Kind::TabFocus},
    // chart pages (a chart's own name is its title)
    {"TabSheet6", QT_TRANSLATE_NOOP("accessibility", "Графік 1: сторінка графіка")},
    {"TabSheet7", QT_TRANSLATE_NOOP("accessibility", "Графік 2: сторінка графіка")},
    {"TabSheet8", QT_TRANSLATE_NOOP("accessibility", "Графік 3: сторінка графіка")},
    {"TabSheet9", QT_TRANSLATE_NOOP("accessibility", "Графік 4: сторінка графіка")},
    {"Panel18", QT_TRANSLATE_NOOP("accessibility", "Колір кривої I: червоний")},
    {"Panel19", QT_TRANSLATE_NOOP("accessibility", "Колір кривої Uк: синій")},
    {"Panel20", QT_TRANSLATE_NOOP("accessibility", "Колір кривої Uс: зелений")},
    {"Panel21", QT_TRANSLATE_NOOP("accessibility", "Колір кривої cos(ф): фіолетовий")},
    {"Panel22", QT_TRANSLATE_NOOP("accessibility", "Колір кривої кут(ф): бірюзовий")},
};

// Object names are unique only within a window: Image1 is the emblem here but the coil circuit in
// the first table, which is why the tables are kept apart.
constexpr ControlText form2Texts[] = {
    {"Form2", nullptr, nullptr, nullptr, Kind::Window},
    {"Image1", QT_TRANSLATE_NOOP("accessibility", "Емблема кафедри"), emblem},
};

// Words for one chart. The curve lists only refer to their arrays; those live as long as the
// static table, so a row should not be built as a temporary and its list kept.
struct ChartText
{
    const char *chart;
    // Unit of the left axis only; the bottom axis has the same unit in every chart and gets it in
    // nameControls.
    const char *yUnit;
    // In the order of the chart's series, since describeChart looks names up by series index.
    std::initializer_list<const char *> curves;
};

// The degree sign is not marked for translation: withUnit compares it by its exact text to leave
// out the space before it.
const ChartText chartTexts[] = {
    {"Chart1", QT_TRANSLATE_NOOP("accessibility", "А"), {QT_TRANSLATE_NOOP("accessibility", "I")}},
    {"Chart2",
     QT_TRANSLATE_NOOP("accessibility", "В"),
     {QT_TRANSLATE_NOOP("accessibility", "Uк"), QT_TRANSLATE_NOOP("accessibility", "Uс")}},
    {"Chart3", "", {QT_TRANSLATE_NOOP("accessibility", "cos(ф)")}},
    {"Chart4", "°", {QT_TRANSLATE_NOOP("accessibility", "кут(ф)")}},
};

// A window with another object name gets an empty span, so the row loop in nameControls does
// nothing for it. The spans point into static tables and stay valid.
std::span<const ControlText> tableOf(const QWidget *window)
{
    if (window->objectName() == QLatin1String("Form1"))
        return form1Texts;
    if (window->objectName() == QLatin1String("Form2"))
        return form2Texts;
    return {};
}

// findChild looks only at descendants, so the window's own name is tested first; without that the
// rows of Kind::Window would find nothing. The result is null when no widget has the name.
QWidget *control(QWidget *window, const char *name)
{
    const QString objectName = QString::fromLatin1(name);
    if (window->objectName() == objectName)
        return window;
    return window->findChild<QWidget *>(objectName);
}

// A text of the tables in the interface's language.
QString translated(const char *text)
{
    // The pointer is read before the lookup, so it must not be null; nameControls tests the
    // optional fields before calling.
    return *text ? QCoreApplication::translate("accessibility", text) : QString();
}

// The hint the control shows: its own, or that of its nearest container.
QString shownHint(const QWidget *w)
{
    // Starts at the widget itself and climbs to the first parent with a tooltip; past the topmost
    // parent the result is empty.
    for (; w; w = w->parentWidget()) {
        if (!w->toolTip().isEmpty())
            return w->toolTip();
    }
    return {};
}

} // namespace

Kind kindOf(const QObject *control)
{
    // A widget without the property yields 0, which is Kind::Plain. Plain therefore has to stay
    // the first enumerator, or every widget the tables don't mention would change its kind.
    return static_cast<Kind>(control->property(kindProperty).toInt());
}

ChartWords chartWordsOf(const QObject *chart)
{
    const QStringList units = chart->property(chartUnitsProperty).toStringList();
    // value() returns an empty string past the end of the list, so a chart that was never given
    // its words yields empty units and no curve names.
    return {units.value(0), units.value(1), chart->property(chartCurvesProperty).toStringList()};
}

void nameControls(QWidget *window)
{
    // Fields a row leaves null are not reset, so texts set on the widget elsewhere remain.
    for (const ControlText &text : tableOf(window)) {
        QWidget *w = control(window, text.control);
        // A row whose widget is not found is passed over silently: renaming a control in the form
        // loses its texts without an error, so its row has to be renamed too.
        if (!w)
            continue;
        // The kind first: setting a name already makes the interface.
        if (text.kind != Kind::Plain)
            w->setProperty(kindProperty, static_cast<int>(text.kind));
        if (text.name)
            w->setAccessibleName(translated(text.name));
        // The row's own description wins. Otherwise a labelled control without a tooltip gets the
        // hint of its nearest container; one with a tooltip is left alone, as Qt already reads
        // that as the description. The hint is copied, so a later change of the container's
        // tooltip is not followed.
        if (text.description)
            w->setAccessibleDescription(translated(text.description));
        else if (text.buddy && w->toolTip().isEmpty())
            w->setAccessibleDescription(shownHint(w));
        // The buddy link lets tools relate the caption to the field, and the label's mnemonic key
        // then moves the focus to it. The search is for a QLabel, so a name that belongs to
        // another type of widget is passed over.
        if (text.buddy) {
            if (auto *label = window->findChild<QLabel *>(QString::fromLatin1(text.buddy)))
                label->setBuddy(w);
        }
        // A click then leaves the focus where it was, while the Tab key still stops at the button.
        if (text.kind == Kind::TabFocus)
            w->setFocusPolicy(Qt::TabFocus);
    }
    // Runs for each window, whatever table it has; charts that are not in this window are passed
    // over.
    for (const ChartText &text : chartTexts) {
        QWidget *chart = window->findChild<QWidget *>(QString::fromLatin1(text.chart));
        if (!chart)
            continue;
        QStringList curves;
        for (const char *curve : text.curves)
            curves << translated(curve);
        // The order is fixed, bottom axis first and left axis second, because chartWordsOf reads
        // the units by index 0 and 1.
        chart->setProperty(chartUnitsProperty,
                           QStringList{QCoreApplication::translate("accessibility", "мкФ"),
                                       translated(text.yUnit)});
        // For Chart2 this stores "Uк" at 0 and "Uс" at 1, in translation if there is one; a third
        // series there would be read as "Крива 3".
        chart->setProperty(chartCurvesProperty, curves);
    }
}

} // namespace accessibility
