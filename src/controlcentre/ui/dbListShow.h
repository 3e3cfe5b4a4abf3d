#pragma once
#include <QStringList>
#include <QWidget>

class QLabel;
class QListWidget;

namespace dorkat {

// The list window of the Result Overview: one sorted list of results under
// a header label. A click on a line is passed on to the Control Centre.
class dbListShow : public QWidget {
    Q_OBJECT
public:
    explicit dbListShow(QWidget* parent = nullptr);
    void SetLines(const QStringList& lines, int selected);
    void SetHeader(const QString& header);
    QListWidget* List() const { return List1; }

signals:
    void LineClicked(int row);

private:
    QLabel* Label1 = nullptr;
    QListWidget* List1 = nullptr;
};

}  // namespace dorkat
