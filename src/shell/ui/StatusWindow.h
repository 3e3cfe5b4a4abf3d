#pragma once
#include <QWidget>

class QLabel;

namespace dorkat {

struct AppState;

// The Status panel: current directory and the summary figures.
class StatusWindow : public QWidget {
    Q_OBJECT
public:
    explicit StatusWindow(AppState& state, QWidget* parent = nullptr);
    // Redraws both boxes; the drawing made at start-up shows 45 characters
    // of the directory, later ones 42.
    void Draw(bool atStartup);
    QString DirectoryText() const;
    QString SummaryText() const;

private:
    AppState& state_;
    QLabel* Pic2 = nullptr;
    QLabel* Pic1 = nullptr;
};

}  // namespace dorkat
