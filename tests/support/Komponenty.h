// Small windows for the language-file tests: a named component with its Czech text.
#pragma once
#include <QAbstractButton>
#include <QLabel>
#include <QString>
#include <type_traits>

namespace testsupport {

// A component of class T named `jmeno` over `rodic`; a button or label gets the text (UTF-8).
template <class T>
T* Pridej(QWidget* rodic, const char* jmeno, const char* text = "")
{
    auto* w = new T(rodic);
    w->setObjectName(QString::fromLatin1(jmeno));
    if constexpr (std::is_base_of_v<QAbstractButton, T> || std::is_base_of_v<QLabel, T>)
        w->setText(QString::fromUtf8(text));
    return w;
}

} // namespace testsupport
