#pragma once
#include <QWidget>

#include "help/ReadMeGuide.h"

class QListView;
class QMdiSubWindow;
class QStringListModel;

namespace dorkat {

class WindowHost;

// "ReadMe": the user guide in a list whose lines can be selected and copied.
// The window is kept when it is closed, so the guide stays built for the run.
class Help : public QWidget {
    Q_OBJECT
public:
    explicit Help(QWidget* parent = nullptr);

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
    void resizeEvent(QResizeEvent* event) override;

private:
    void Form_Resize();

    ReadMeGuide core_;
    QStringListModel* model_ = nullptr;
};

}  // namespace dorkat
