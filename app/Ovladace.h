// Small makers shared by the windows, whose texts stand in the sources as UTF-8.
#pragma once

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QString>

inline QString U(const char* utf8) { return QString::fromUtf8(utf8); }

// A named push button. In a dialog with a default button of its own, Enter must not press the
// others: they are made without the automatic default unless `autoVychozi` keeps Qt's choice.
inline QPushButton* Tlacitko(QWidget* rodic, const char* jmeno, const char* text, bool autoVychozi = false)
{
    auto* b = new QPushButton(U(text), rodic);
    b->setObjectName(QString::fromLatin1(jmeno));
    if (!autoVychozi)
        b->setAutoDefault(false);
    return b;
}

// A named menu added to a menu bar or as a submenu of a menu.
inline QMenu* Nabidka(QWidget* rodic, const char* jmeno, const char* text)
{
    auto* m = new QMenu(U(text), rodic);
    m->setObjectName(QString::fromLatin1(jmeno));
    if (auto* b = qobject_cast<QMenuBar*>(rodic))
        b->addMenu(m);
    else if (auto* r = qobject_cast<QMenu*>(rodic))
        r->addMenu(m);
    return m;
}

// A modal window opened while a window of the program that stays on top of the others is shown
// (the GPS and geocache windows, the splash) stays on top too, or it would open underneath it.
inline void NadOknyNahore(QWidget* okno)
{
    bool nahore = false;
    for (const QWidget* w : QApplication::topLevelWidgets())
        if (w != okno && w->isVisible() && (w->windowFlags() & Qt::WindowStaysOnTopHint))
            nahore = true;
    if (bool(okno->windowFlags() & Qt::WindowStaysOnTopHint) != nahore)
        okno->setWindowFlag(Qt::WindowStaysOnTopHint, nahore);
}
