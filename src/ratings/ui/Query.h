#pragma once
#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;

namespace dorkat {

class WindowHost;
struct AppState;

// "Rating Adjustment Query": what a duel between two players would do to
// their ratings today. The figures come from RunRatingQuery.
class Query : public QWidget {
    Q_OBJECT
public:
    explicit Query(WindowHost& host, QWidget* parent = nullptr);

    // Shows the window, or brings the open one to the front.
    static Query* Open(WindowHost& host);

    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLineEdit* Text1 = nullptr;
    QLineEdit* Text2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Pic1 = nullptr;
    QLineEdit* Text3 = nullptr;
    QLineEdit* Text4 = nullptr;
    QLabel* Label4 = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Build();
    // A change of an id box: its name box shows the player, or both empty.
    void IdChanged(QLineEdit* id, QLineEdit* name);
    void Command1_Click();
    void Close();

    AppState& state_;
};

}  // namespace dorkat
