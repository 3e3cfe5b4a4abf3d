/*
 * Builds a small fixed-size window with one framed label, whose text grows as callers append to it
 * and can be read back.
 */
#include "shell/ui/dbhoved.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

#include "platform/qt/QtText.h"

namespace dorkat {

dbhoved::dbhoved(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("dbhoved"));
    auto* frame = new QGroupBox(QStringLiteral("Dorkat Ranking System"), this);
    frame->setObjectName(QStringLiteral("Frame1"));
    QFont font(QStringLiteral("Bookman Old Style"));
    font.setStyleHint(QFont::Serif);
    font.setPointSize(12);
    font.setBold(true);
    font.setItalic(true);
    frame->setFont(font);
    Pic1 = new QLabel(frame);
    Pic1->setObjectName(QStringLiteral("Pic1"));
    // The progress text is plain, not the frame caption's bold italic.
    QFont plain = QApplication::font();
    plain.setBold(false);
    plain.setItalic(false);
    // A child widget takes over its parent's font, so without this call the label would show the
    // frame's 12 point serif face.
    Pic1->setFont(plain);
    Pic1->setTextFormat(Qt::PlainText);
    auto* inner = new QVBoxLayout(frame);
    inner->addWidget(Pic1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(frame);
    setFixedSize(Twips(4800), Twips(1500));
}

// Adds no separator, so the caller supplies the blanks or line breaks between messages.
void dbhoved::Print(const QString& text) { Pic1->setText(Pic1->text() + text); }

QString dbhoved::Text() const { return Pic1->text(); }

}  // namespace dorkat
