// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The About box: the icon, the version, the licence and an OK button.

#include <QDialog>

class CAboutDlg : public QDialog {
    Q_OBJECT
public:
    explicit CAboutDlg(QWidget* parent = nullptr);
};
