#include "utilities/ui/dbUtil.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

#include "platform/qt/QtText.h"
#include "platform/qt/Widgets.h"
#include "shell/ui/WindowHost.h"

namespace dorkat {

namespace {

constexpr int kWidthTwips = 8265;
constexpr int kHeightTwips = 6615;

QString Lines(const std::string& cp1252) {
    QString s = ToQt(cp1252);
    s.replace(QChar('\r'), QChar('\n'));
    return s;
}

}  // namespace

dbUtil::dbUtil(WindowHost& host, QWidget* parent) : QWidget(parent), host_(host), core_(host.State()) {
    setObjectName(QStringLiteral("dbUtil"));
    setWindowTitle(QStringLiteral("Ranking Database Utilities"));
    Build();
    // What an action shows before it puts its questions.
    core_.Changed = [this] { Sync(); };
}

void dbUtil::Build() {
    Option3 = new QRadioButton(QStringLiteral("Rating &Adjustments"), this);
    Option1 = new QRadioButton(QStringLiteral("&Search Player"), this);
    Option2 = new QRadioButton(QStringLiteral("De&leted players"), this);
    Option4 = new QRadioButton(QStringLiteral("&Change ratings to default"), this);
    Option6 = new QRadioButton(QStringLiteral("Ne&w Year Conversion"), this);
    Label1 = new QLabel(this);
    Label2 = new QLabel(this);
    List1 = new QListWidget(this);
    Text1 = new QLineEdit(this);
    Command1 = new QPushButton(QStringLiteral("&Enter"), this);
    Command6 = new QPushButton(QStringLiteral("&Print"), this);
    Command5 = new WrapButton(QStringLiteral("&Delete transaction"), this);
    Command2 = new QPushButton(QStringLiteral("E&xit"), this);

    const struct {
        QObject* w;
        const char* name;
    } names[] = {{Option3, "Option3"},  {Option1, "Option1"},   {Option2, "Option2"},   {Option4, "Option4"},
                 {Option6, "Option6"},  {Label1, "Label1"},     {Label2, "Label2"},     {List1, "List1"},
                 {Text1, "Text1"},      {Command1, "Command1"}, {Command6, "Command6"}, {Command5, "Command5"},
                 {Command2, "Command2"}};
    for (const auto& n : names) n.w->setObjectName(QString::fromLatin1(n.name));

    QFont small = Label1->font();
    small.setPointSize(8);
    for (QLabel* l : {Label1, Label2}) {
        l->setFont(small);
        l->setFrameStyle(QFrame::Box | QFrame::Plain);
        l->setWordWrap(true);
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        l->setMargin(4);
    }
    List1->setFont(FixedFont(QStringLiteral("Courier"), 9.75));
    List1->setUniformItemSizes(true);
    List1->setSelectionMode(QAbstractItemView::SingleSelection);
    Text1->setMaxLength(24);
    Command1->setDefault(true);
    Command6->setEnabled(false);
    Command5->hide();
    Text1->installEventFilter(this);

    Place(Option3, 120, 120, 2880, 300);
    Place(Option1, 120, 420, 2880, 300);
    Place(Option2, 120, 720, 2880, 300);
    Place(Option4, 120, 1020, 2880, 300);
    Place(Option6, 120, 1320, 2880, 300);
    Place(Text1, 120, 1800, 2880, 315);
    Place(Label1, 3120, 120, 4920, 1680);
    Place(Label2, 3120, 1860, 4920, 960);
    Place(List1, 120, 2940, 6240, 3000);
    Place(Command1, 6540, 2940, 1500, 435);
    Place(Command6, 6540, 3480, 1500, 435);
    Place(Command5, 6540, 4020, 1500, 615);
    Place(Command2, 6540, 5505, 1500, 435);

    auto option = [this](QRadioButton* b, void (UtilWindow::*click)()) {
        connect(b, &QRadioButton::clicked, this, [this, click] { Act([this, click] { (core_.*click)(); }); });
    };
    option(Option3, &UtilWindow::Option3Click);
    option(Option1, &UtilWindow::Option1Click);
    option(Option2, &UtilWindow::Option2Click);
    option(Option4, &UtilWindow::Option4Click);
    option(Option6, &UtilWindow::Option6Click);
    connect(Text1, &QLineEdit::textEdited, this, [this](const QString& t) {
        if (!syncing_) core_.Text1Change(FromQt(t));
    });
    connect(List1, &QListWidget::currentRowChanged, this, [this](int row) {
        if (!syncing_) core_.List1Click(row);
    });
    connect(Command1, &QPushButton::clicked, this, [this] { Act([this] { core_.Command1Click(); }); });
    connect(Command5, &QPushButton::clicked, this, [this] { Act([this] { core_.Command5Click(); }); });
    connect(Command6, &QPushButton::clicked, this, [this] { Act([this] { core_.Command6Click(); }); });
    connect(Command2, &QPushButton::clicked, this, &dbUtil::Command2_Click);
}

dbUtil* dbUtil::Open(WindowHost& host) {
    host.HideStatus();
    if (host.ActivateChild(QStringLiteral("dbUtil")))
        return static_cast<dbUtil*>(host.FindChildWindow(QStringLiteral("dbUtil")));
    auto* window = new dbUtil(host);
    QMdiSubWindow* sub = host.ShowChild(window, false);
    sub->setFixedSize(Twips(kWidthTwips), Twips(kHeightTwips));
    int left = 0;
    if (QMdiArea* area = sub->mdiArea()) left = std::max(0, (area->viewport()->width() - sub->width()) / 2);
    sub->move(left, Twips(500));
    return window;
}

template <typename F>
void dbUtil::Act(F&& rule) {
    rule();
    Sync();
}

void dbUtil::Sync() {
    syncing_ = true;
    const UtilForm& f = core_.Form();
    QRadioButton* selected = Option3;
    switch (f.option) {
        case UtilForm::Option::Option3:
            selected = Option3;
            break;
        case UtilForm::Option::Option1:
            selected = Option1;
            break;
        case UtilForm::Option::Option2:
            selected = Option2;
            break;
        case UtilForm::Option::Option4:
            selected = Option4;
            break;
        case UtilForm::Option::Option6:
            selected = Option6;
            break;
    }
    selected->setChecked(true);
    Label1->setText(Lines(f.Label1));
    Label1->setVisible(f.Label1Visible);
    Label2->setText(Lines(f.Label2));
    Label2->setVisible(f.Label2Visible);

    QStringList lines;
    lines.reserve(static_cast<int>(f.List1.size()));
    for (const auto& l : f.List1) lines << ToQt(l);
    bool same = List1->count() == lines.size();
    for (int i = 0; same && i < lines.size(); ++i) same = List1->item(i)->text() == lines[i];
    if (!same) {
        List1->clear();
        List1->addItems(lines);
    }
    if (f.List1Selected >= 0 && f.List1Selected < List1->count()) {
        List1->setCurrentRow(f.List1Selected);
        List1->scrollToItem(List1->currentItem());
    } else {
        List1->setCurrentRow(-1);
    }
    List1->setVisible(f.List1Visible);

    const QString text = ToQt(f.Text1);
    if (Text1->text() != text) Text1->setText(text);
    Text1->setVisible(f.Text1Visible);
    Command6->setEnabled(f.Command6Enabled);
    Command5->setVisible(f.Command5Visible);
    if (f.focus == UtilForm::Focus::Text1 && Text1->isVisible()) Text1->setFocus();
    syncing_ = false;
}

void dbUtil::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (opened_) return;
    opened_ = true;
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()); sub && sub->mdiArea()) {
        lastActive_ = sub;
        connect(sub->mdiArea(), &QMdiArea::subWindowActivated, this, &dbUtil::SubWindowActivated);
    }
    Act([this] { core_.Activate(); });
}

// Activation means coming back from another window, not the return from a
// message box of this one.
void dbUtil::SubWindowActivated(QMdiSubWindow* sub) {
    if (!sub) return;
    const bool fromElsewhere = lastActive_ != sub;
    lastActive_ = sub;
    if (sub == parentWidget() && fromElsewhere) {
        host_.HideStatus();
        Act([this] { core_.Activate(); });
    }
}

bool dbUtil::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Text1 && event->type() == QEvent::MouseButtonPress) Act([this] { core_.Text1Click(); });
    return QWidget::eventFilter(watched, event);
}

void dbUtil::keyPressEvent(QKeyEvent* event) {
    // Enter is the default button's key anywhere in the window.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        Command1->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

void dbUtil::Leave() {
    if (left_) return;
    left_ = true;
    host_.RefreshStatus();
}

void dbUtil::Command2_Click() {
    Leave();
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
        sub->close();
    else
        close();
}

void dbUtil::closeEvent(QCloseEvent* event) {
    Leave();
    QWidget::closeEvent(event);
}

}  // namespace dorkat
