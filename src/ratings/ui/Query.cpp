/*
 * Shows a small form with four edit boxes, a framed result panel and two buttons, and keeps it in
 * step with core_. Build creates, places and connects the widgets; edits and the Calculate click
 * go to core_ inside Act. ShowForm takes the other direction and copies the core's form into the
 * boxes and the panel. Build also works out extraWidth_, which Arrange adds to the frame's width,
 * so Build has to run first.
 */
#include "ratings/ui/Query.h"

#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>

#include "gui/ui/Widgets.h"
#include "platform/qt/QtText.h"
#include "store/AppState.h"

namespace dorkat {

Query::Query(WindowHost& host, QWidget* parent) : TaskWindow(host, kTraits, parent), core_(host.State()) {
    setWindowTitle(QStringLiteral("Rating Adjustment Query"));
    // Qt paints the palette's Window colour behind this widget only with this flag set. Widgets
    // made later in Build inherit the grey palette from their parent.
    setAutoFillBackground(true);
    QPalette grey = palette();
    grey.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
    setPalette(grey);
    Build();
}

void Query::Build() {
    Label1 = new QLabel(this);
    Label1->setFrameStyle(QFrame::Box | QFrame::Plain);
    Label1->setWordWrap(true);
    Label2 = new QLabel(QStringLiteral("Sys Id"), this);
    Text1 = new QLineEdit(this);
    Text2 = new QLineEdit(this);
    Label3 = new QLabel(QStringLiteral("Win  Draw  Loss   Name"), this);
    Pic1 = new QLabel(this);
    Pic1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // With the default automatic format, a line that looks like HTML would be drawn as markup and
    // its runs of spaces would collapse. Plain text keeps the spacing and line breaks that
    // ShowForm sets.
    Pic1->setTextFormat(Qt::PlainText);
    Pic1->setAutoFillBackground(true);
    Pic1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Text3 = new QLineEdit(this);
    Text4 = new QLineEdit(this);
    Label4 = new QLabel(QStringLiteral("Rounded figures"), this);
    Command1 = new QPushButton(QStringLiteral("&Calculate"), this);
    Command1->setDefault(true);
    Command2 = new QPushButton(QStringLiteral("E&xit"), this);
    for (QWidget* w : {static_cast<QWidget*>(Label2), static_cast<QWidget*>(Label3), static_cast<QWidget*>(Pic1)})
        w->setFont(FixedFont(QStringLiteral("Courier New"), 9.75));
    // The limit also cuts text set from code, so ShowForm can put at most four characters into
    // Text1 and Text2.
    Text1->setMaxLength(4);
    Text2->setMaxLength(4);

    const struct {
        QObject* w;
        const char* name;
    } names[] = {{Label1, "Label1"}, {Label2, "Label2"},     {Text1, "Text1"},      {Text2, "Text2"},
                 {Label3, "Label3"}, {Pic1, "Pic1"},         {Text3, "Text3"},      {Text4, "Text4"},
                 {Label4, "Label4"}, {Command1, "Command1"}, {Command2, "Command2"}};
    for (const auto& n : names) n.w->setObjectName(QString::fromLatin1(n.name));

    Place(Label1, 120, 120, 5250, 615);
    Place(Label2, 120, 900, 855, 255);
    Place(Label3, 1080, 900, 4200, 255);
    Place(Text1, 120, 1200, 855, 315);
    Place(Text2, 120, 1800, 855, 315);
    Place(Pic1, 1080, 1200, 1935, 915);
    Place(Text3, 3120, 1200, 2250, 315);
    Place(Text4, 3120, 1800, 2250, 315);
    // The name boxes hold the longest name whole; the window grows by as much.
    const int nameWidth = WidestName(Host().State().Players, Text3->fontMetrics()) + 12;
    // Text3 must be placed before this, as its width is the starting point. If names need 180
    // pixels and the box has 150, extraWidth_ is 30; if they need 120, it is 0 and the box keeps
    // its size.
    extraWidth_ = std::max(0, nameWidth - Text3->width());
    for (QLineEdit* box : {Text3, Text4}) box->resize(box->width() + extraWidth_, box->height());
    Place(Label4, 1080, 2220, 1935, 255);
    Place(Command1, 1080, 2760, 1455, 495);
    Place(Command2, 3120, 2760, 1455, 495);

    // textChanged fires for setText as well as for typing, so whatever ShowForm writes into a box
    // also passes through these handlers.
    connect(Text1, &QLineEdit::textChanged, this,
            [this](const QString& t) { Act([this, t] { core_.Text1_Change(FromQt(t)); }); });
    connect(Text2, &QLineEdit::textChanged, this,
            [this](const QString& t) { Act([this, t] { core_.Text2_Change(FromQt(t)); }); });
    connect(Text3, &QLineEdit::textChanged, this,
            [this](const QString& t) { Act([this, t] { core_.Text3_Change(FromQt(t)); }); });
    connect(Text4, &QLineEdit::textChanged, this,
            [this](const QString& t) { Act([this, t] { core_.Text4_Change(FromQt(t)); }); });
    connect(Command1, &QPushButton::clicked, this, [this] { Act([this] { core_.Command1_Click(); }); });
    connect(Command2, &QPushButton::clicked, this, &Query::CloseWindow);
}

// It opens where the work area puts a new window.
void Query::Arrange(QMdiSubWindow* frame, QSize) { frame->setFixedSize(Twips(5610) + extraWidth_, Twips(4200)); }

void Query::Form_Load() {
    Label1->setText(QString::fromLatin1(QueryLabel1Text));
    Text1->setFocus();
}

void Query::ShowForm() {
    const QueryForm& f = core_.Form();
    const std::pair<QLineEdit*, const std::string*> boxes[] = {
        {Text1, &f.Text1}, {Text2, &f.Text2}, {Text3, &f.Text3}, {Text4, &f.Text4}};
    // setText would move the cursor to the end and emit textChanged, calling core_ again. Writing
    // just the texts that differ lets the user go on typing in place and stops the exchange once
    // box and form agree.
    for (const auto& [box, text] : boxes)
        if (FromQt(box->text()) != *text) box->setText(ToQt(*text));
    QStringList lines;
    for (const auto& l : f.Pic1) lines << ToQt(l);
    Pic1->setText(lines.join(QChar('\n')));
    // Kept in a local so that TakeFocus runs once for both tests. With neither value the focus
    // stays where it is.
    const QueryForm::Focus focus = core_.TakeFocus();
    if (focus == QueryForm::Focus::Text1) Text1->setFocus();
    if (focus == QueryForm::Focus::Text2) Text2->setFocus();
}

}  // namespace dorkat
