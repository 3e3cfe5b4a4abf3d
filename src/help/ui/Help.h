#pragma once
#include "gui/ui/TaskWindow.h"
#include "help/ReadMeGuide.h"

class QListView;
class QStringListModel;

namespace dorkat {

// "ReadMe": the user guide in a list whose lines can be selected and copied.
// Closing only hides the window, so the guide stays built for the run.
class Help : public TaskWindow {
    Q_OBJECT
public:
    static constexpr Traits kTraits{"Help", /*fixedSize=*/false, /*hidesStatus=*/false, /*refreshesStatus=*/false};

    explicit Help(WindowHost& host, QWidget* parent = nullptr);

    // Shows the window at the chapter of a ReadMe menu entry, opening it the
    // first time.
    static Help* Open(WindowHost& host, int menuIndex);

    // The guide at the chapter of this entry: that line on top and selected.
    void rmdb_Click(int menuIndex);

    const ReadMeGuide& Core() const { return core_; }
    // Index of the line shown at the top of the list.
    int TopIndex() const;

    QListView* List1 = nullptr;

protected:
    void Arrange(QMdiSubWindow* frame, QSize workArea) override;
    void Form_Load() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void Form_Resize();

    ReadMeGuide core_;
    QStringListModel* model_ = nullptr;
};

}  // namespace dorkat
