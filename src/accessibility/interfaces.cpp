// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Tolvik authors

#include "accessibility/interfaces.h"

#include "accessibility/chart_description.h"
#include "accessibility/control_names.h"
#include "chart/chart.h"
#include "controls/page_control.h"
#include "controls/spin_edit.h"

#include <QAbstractButton>
#include <QAccessibleWidget>
#include <QHash>
#include <QLineEdit>
#include <QPointer>
#include <QStackedWidget>
#include <QTabBar>

namespace accessibility {

namespace {

// Supplies accessible interfaces for the widgets that Qt's stock ones would misdescribe.
// interfaceFactory picks one by the kind from the window's table, then by the widget's class and
// its place in a page control, so the table has to be applied first; renewInterface drops an
// interface made too early. Containers expose a filtered list of children, while tabs, having no
// widget of their own, are objects made and kept by the strip's interface. announceTabShown then
// tells tools of a tab that appeared or went.
controls::PageControl *pageControlOf(const QWidget *part)
{
    return part ? qobject_cast<controls::PageControl *>(part->parentWidget()) : nullptr;
}

// A widget's children as assistive tools may see them: no windows, no
// concealed stores, and only those `keep` accepts.
template <typename Keep> QList<QWidget *> exposedChildren(const QWidget *widget, Keep keep)
{
    // Only direct children are listed, in the widget's own order; deeper ones are reached through
    // each child's interface. A child that is merely hidden stays in the list, since only windows
    // and concealed stores are barred here.
    QList<QWidget *> out;
    for (QObject *o : widget->children()) {
        auto *w = qobject_cast<QWidget *>(o);
        if (w && !w->isWindow() && kindOf(w) != Kind::Concealed && keep(w))
            out << w;
    }
    return out;
}

// A widget whose children are a filtered list of its child widgets.
class FilteredWidget : public QAccessibleWidget
{
  public:
    using QAccessibleWidget::QAccessibleWidget;

    // Count, lookup and index all come from children(), so they agree with each other. The list is
    // rebuilt at each call, and an index holds only until the widgets or their visibility change.
    int childCount() const override { return static_cast<int>(children().size()); }
    QAccessibleInterface *child(int index) const override
    {
        const QList<QWidget *> list = children();
        if (index < 0 || index >= list.size())
            return nullptr;
        return QAccessible::queryAccessibleInterface(list.at(index));
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        if (!child)
            return -1;
        // A child without a widget, such as a tab, casts to null, which the list never holds, so
        // the answer is -1, as for a widget that was filtered out.
        return static_cast<int>(children().indexOf(qobject_cast<QWidget *>(child->object())));
    }

  protected:
    // The one method a subclass overrides to change what is exposed.
    virtual QList<QWidget *> children() const
    {
        return exposedChildren(widget(), [](QWidget *) { return true; });
    }
};

// A page of the page control: a panel named like its tab.
class PageInterface : public FilteredWidget
{
  public:
    explicit PageInterface(QWidget *page) : FilteredWidget(page, QAccessible::Pane) {}

    QString text(QAccessible::Text t) const override
    {
        // The page's parent is the stack and the stack's parent is the page control, so the lookup
        // starts from the parent. A name set by the window's table goes first; otherwise the tab's
        // caption is used without its mnemonic mark.
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) {
            if (auto *pages = pageControlOf(widget()->parentWidget()))
                return pages->tabText(pages->indexOf(widget())).remove('&');
        }
        return FilteredWidget::text(t);
    }
};

// The page stack: the pages whose tabs are shown, and the page on screen.
class PageStackInterface : public FilteredWidget
{
  public:
    explicit PageStackInterface(QStackedWidget *stack)
        : FilteredWidget(stack, QAccessible::LayeredPane)
    {
    }

  protected:
    QList<QWidget *> children() const override
    {
        // Not tested for null: the factory makes this interface only for a stack that sits
        // directly in a page control.
        const auto *pages = pageControlOf(widget());
        return exposedChildren(widget(), [pages](QWidget *page) {
            // A widget that is not a page has index -1 and is left out. The current page stays
            // listed even if its tab is hidden, as it is still on screen.
            const int index = pages->indexOf(page);
            return index >= 0 && (pages->isTabVisible(index) || pages->currentIndex() == index);
        });
    }
};

// One tab of the tab strip. A hidden tab is invisible and cannot be pressed.
class TabInterface : public QAccessibleInterface, public QAccessibleActionInterface
{
  public:
    // The index is a position, not an identity: after tabs are moved or removed, the object
    // describes whichever tab now stands there. The bar is held by QPointer because a tool may
    // keep the object longer than the widget lives.
    TabInterface(QTabBar *bar, int index) : m_bar(bar), m_index(index) {}

    bool isValid() const override { return m_bar && m_index < m_bar->count(); }
    // A tab is no QObject, so events about it have to be built from the interface, as
    // announceTabShown does.
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return parent() ? parent()->window() : nullptr; }
    QAccessibleInterface *parent() const override
    {
        // Null once the bar is destroyed; window() tests for that.
        return QAccessible::queryAccessibleInterface(m_bar.data());
    }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessibleInterface *focusChild() const override { return nullptr; }

    QString text(QAccessible::Text t) const override
    {
        if (!isValid())
            return {};
        if (t == QAccessible::Name) {
            // The page's accessible name goes before the caption, so the tab and its page are read
            // alike.
            const auto *pages = pageControlOf(m_bar);
            const QWidget *page = pages ? pages->widget(m_index) : nullptr;
            if (page && !page->accessibleName().isEmpty())
                return page->accessibleName();
            return m_bar->tabText(m_index).remove('&');
        }
        if (t == QAccessible::Description)
            return m_bar->tabToolTip(m_index);
        return {};
    }
    void setText(QAccessible::Text, const QString &) override {}

    QRect rect() const override
    {
        if (!shown())
            return {};
        const QRect r = m_bar->tabRect(m_index);
        // Tools expect screen coordinates, while tabRect is relative to the bar.
        return {m_bar->mapToGlobal(r.topLeft()), r.size()};
    }
    QAccessible::Role role() const override { return QAccessible::PageTab; }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        // A hidden tab reports nothing beyond being out of sight, so it does not pass for
        // something to select or focus.
        if (!shown()) {
            s.invisible = true;
            s.offscreen = true;
            return s;
        }
        s.selectable = true;
        s.focusable = true;
        s.disabled = !m_bar->isTabEnabled(m_index);
        s.selected = m_bar->currentIndex() == m_index;
        // The keyboard focus belongs to the bar as a whole; it is reported on the selected tab.
        s.focused = s.selected && m_bar->hasFocus();
        return s;
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        // The cast picks the right base before the type is lost in void*: with two bases, a plain
        // this would point at the wrong one.
        if (type == QAccessible::ActionInterface)
            return static_cast<QAccessibleActionInterface *>(this);
        return nullptr;
    }
    QStringList actionNames() const override
    {
        return shown() ? QStringList{pressAction()} : QStringList{};
    }
    void doAction(const QString &name) override
    {
        // Tested again here, as the tab may have been hidden since the tool asked for the action
        // names.
        if (name == pressAction() && shown())
            m_bar->setCurrentIndex(m_index);
    }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }

    int index() const { return m_index; }

  private:
    // Validity comes first, because the other tests use the bar, which may be gone.
    bool shown() const { return isValid() && m_bar->isVisible() && m_bar->isTabVisible(m_index); }

    QPointer<QTabBar> m_bar;
    int m_index;
};

// The tab strip: every tab by its index (as Qt's own events count them).
class TabStripInterface : public QAccessibleWidget
{
  public:
    explicit TabStripInterface(QTabBar *bar) : QAccessibleWidget(bar, QAccessible::PageTabList) {}
    // The tabs have no QObject whose destruction would release them, so the strip removes from
    // Qt's registry each one it registered.
    ~TabStripInterface() override
    {
        for (const QAccessible::Id id : std::as_const(m_tabs))
            QAccessible::deleteAccessibleInterface(id);
    }

    QTabBar *bar() const { return static_cast<QTabBar *>(object()); }

    int childCount() const override { return bar()->count(); }
    QAccessibleInterface *child(int index) const override
    {
        if (index < 0 || index >= bar()->count())
            return nullptr;
        // value() gives 0 for an index not met yet, and 0 is no registered id. Later calls return
        // the same object, so a tool asking twice for tab 2 sees one tab and not two.
        if (const QAccessible::Id id = m_tabs.value(index))
            return QAccessible::accessibleInterface(id);
        auto *tab = new TabInterface(bar(), index);
        m_tabs.insert(index, QAccessible::registerAccessibleInterface(tab));
        return tab;
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        const auto *tab = dynamic_cast<const TabInterface *>(child);
        // A tab of another strip has a different parent and gives -1; so does null or an interface
        // that is no tab.
        return tab && tab->parent() == this ? tab->index() : -1;
    }
    QAccessibleInterface *focusChild() const override
    {
        // The current tab may be hidden while its page is still shown; then no child has the
        // focus.
        if (!bar()->hasFocus() || !bar()->isTabVisible(bar()->currentIndex()))
            return nullptr;
        return child(bar()->currentIndex());
    }

  private:
    // Ids by tab index. Mutable because child() is const in Qt's interface but makes the tabs on
    // first request.
    mutable QHash<int, QAccessible::Id> m_tabs;
};

// A spin edit: a spin box with a value, a range and a step.
class SpinEditInterface : public QAccessibleWidget, public QAccessibleValueInterface
{
  public:
    explicit SpinEditInterface(controls::SpinEdit *spin)
        : QAccessibleWidget(spin, QAccessible::SpinBox)
    {
    }

    controls::SpinEdit *spin() const { return static_cast<controls::SpinEdit *>(object()); }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        // Without this, tools would find no value interface and could neither read the range nor
        // set the number. Other requests keep the base class's answer.
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    QString text(QAccessible::Text t) const override
    {
        // The value is read as the control's text, while currentValue() gives it as a number.
        if (t == QAccessible::Value)
            return spin()->text();
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.editable = true;
        // Typing goes to the inner line edit, so its focus counts as the focus of the spin box.
        s.focused = spin()->lineEdit()->hasFocus();
        return s;
    }

    QVariant currentValue() const override { return spin()->value(); }
    // As the arrow keys: the value brought into range, and the change
    // handler runs.
    void setCurrentValue(const QVariant &value) override { spin()->setValue(value.toInt()); }
    QVariant maximumValue() const override { return spin()->maximum(); }
    QVariant minimumValue() const override { return spin()->minimum(); }
    QVariant minimumStepSize() const override { return spin()->increment(); }
};

// A chart: named by its title, described by its axes and curves.
class ChartInterface : public QAccessibleWidget
{
  public:
    explicit ChartInterface(chart::Chart *chart) : QAccessibleWidget(chart, QAccessible::Chart) {}

    QString text(QAccessible::Text t) const override
    {
        // Texts set on the chart win. Otherwise the description is composed at each request, so it
        // reflects the ranges and points of that moment; the chart's tooltip is not used for it.
        const auto *c = static_cast<const chart::Chart *>(object());
        if (t == QAccessible::Name && c->accessibleName().isEmpty())
            return c->title();
        if (t == QAccessible::Description && c->accessibleDescription().isEmpty())
            return describeChart(*c);
        return QAccessibleWidget::text(t);
    }
};

// A latching save button: a button that stays down once pressed. Qt would
// show a checkable button as a check box, which it is not: every press
// copies, and being down means nothing else.
class LatchButtonInterface : public QAccessibleWidget
{
  public:
    explicit LatchButtonInterface(QAbstractButton *button)
        : QAccessibleWidget(button, QAccessible::Button)
    {
    }

    QAbstractButton *button() const { return static_cast<QAbstractButton *>(object()); }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && button()->accessibleName().isEmpty())
            return button()->text().remove('&');
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        // The role is a button, but the latched state is still reported through checkable and
        // checked.
        s.checkable = true;
        s.checked = button()->isChecked();
        s.pressed = button()->isDown();
        return s;
    }
    QStringList actionNames() const override
    {
        // Press comes first; the base class's own actions stay available after it.
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString &name) override
    {
        if (name == pressAction()) {
            // A press on a disabled button ends here without effect and is not handed to the base
            // class. click() runs the same handlers as the mouse.
            if (button()->isEnabled())
                button()->click();
            return;
        }
        QAccessibleWidget::doAction(name);
    }
};

// A value store the student never sees: no name, no text, no action.
class ConcealedInterface : public QAccessibleWidget
{
  public:
    // Parents with a filtered list already leave the store out. This covers requests for the
    // widget itself, for instance through an event about it, and the child count of 0 hides any
    // inner widgets as well.
    explicit ConcealedInterface(QWidget *store) : QAccessibleWidget(store, QAccessible::NoRole) {}

    int childCount() const override { return 0; }
    QAccessibleInterface *child(int) const override { return nullptr; }
    QString text(QAccessible::Text) const override { return {}; }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        s.invisible = true;
        s.offscreen = true;
        return s;
    }
    // Null for each type, so the stored value cannot be read through a value or text interface
    // either.
    void *interface_cast(QAccessible::InterfaceType) override { return nullptr; }
    QStringList actionNames() const override { return {}; }
    void doAction(const QString &) override {}
};

} // namespace

QAccessibleInterface *interfaceFactory(const QString &classname, QObject *object)
{
    auto *w = qobject_cast<QWidget *>(object);
    // Answer once, for the widget's own class; other widgets go on to Qt.
    if (!w || classname != QLatin1String(object->metaObject()->className()))
        return nullptr;
    // The kind goes before the class, so a control marked as concealed stays hidden whatever its
    // type is.
    switch (kindOf(w)) {
    case Kind::Concealed:
        return new ConcealedInterface(w);
    case Kind::Window:
        return new FilteredWidget(w, QAccessible::Window);
    case Kind::Group:
        return new FilteredWidget(w, QAccessible::Grouping);
    case Kind::TabFocus:
        // A button that cannot be checked is not a latch; it goes on to the tests below and,
        // matching none, gets Qt's own interface.
        if (auto *button = qobject_cast<QAbstractButton *>(w); button && button->isCheckable())
            return new LatchButtonInterface(button);
        break;
    case Kind::Plain:
        break;
    }
    if (auto *spin = qobject_cast<controls::SpinEdit *>(w))
        return new SpinEditInterface(spin);
    if (auto *c = qobject_cast<chart::Chart *>(w))
        return new ChartInterface(c);
    if (qobject_cast<controls::PageControl *>(w))
        return new FilteredWidget(w, QAccessible::Pane);
    // Tab bars and stacks elsewhere in the program keep Qt's interfaces; these two have to be
    // direct children of a page control.
    if (pageControlOf(w)) {
        if (auto *bar = qobject_cast<QTabBar *>(w))
            return new TabStripInterface(bar);
        if (auto *stack = qobject_cast<QStackedWidget *>(w))
            return new PageStackInterface(stack);
    }
    // Exactly a plain QWidget, not a subclass: the tab bar's scroll buttons also have the page
    // control as their grandparent and must not pass for pages. A page of a derived class would
    // get Qt's interface.
    if (pageControlOf(w->parentWidget()) && w->metaObject() == &QWidget::staticMetaObject)
        return new PageInterface(w);
    return nullptr;
}

// To be called after nameControls, since the next request asks the factory again and reads the
// kind then. Pointers to the old interface are dead after this.
void renewInterface(QWidget *widget)
{
    // An interface made from a queued event before the window's table was
    // applied is Qt's stock one; drop it so that the factory makes ours.
    if (QAccessibleInterface *stock = QAccessible::queryAccessibleInterface(widget))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(stock));
}

// To be called once the tab's visibility has changed, because tools read the new state and
// children live. The index has to be that of an existing page.
void announceTabShown(QWidget *pageControl, int index)
{
    auto *pages = qobject_cast<controls::PageControl *>(pageControl);
    if (!pages)
        return;
    QAccessibleInterface *strip =
        QAccessible::queryAccessibleInterface(pages->findChild<QTabBar *>());
    if (QAccessibleInterface *tab = strip ? strip->child(index) : nullptr) {
        QAccessible::State changed;
        // Marks which state bit changed, not its new value: it is set both when the tab appears
        // and when it goes, and the tool reads the present value from the tab's state().
        changed.invisible = true;
        QAccessibleStateChangeEvent event(tab, changed);
        QAccessible::updateAccessibility(&event);
    }
    // The page joins or leaves the page stack's children.
    QAccessibleEvent reorder(pages->widget(index)->parentWidget(), QAccessible::ObjectReorder);
    QAccessible::updateAccessibility(&reorder);
}

} // namespace accessibility
