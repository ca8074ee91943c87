#pragma once

#include <QWidget>

class QLabel;

// Shown without waiting while the program starts.
class TFormSplash : public QWidget
{
    Q_OBJECT
public:
    explicit TFormSplash(QWidget *parent = nullptr);
    QLabel *LblNomeSoftware = nullptr;
    QLabel *LblVersion = nullptr;

protected:
    void showEvent(QShowEvent *event) override;
};
