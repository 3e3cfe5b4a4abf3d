#pragma once
#include <QWidget>

class QLabel;

namespace dorkat {

// The splash window shown while the files load.
class dbhoved : public QWidget {
    Q_OBJECT
public:
    explicit dbhoved(QWidget* parent = nullptr);
    void Print(const QString& text);
    QString Text() const;

private:
    QLabel* Pic1 = nullptr;
};

}  // namespace dorkat
