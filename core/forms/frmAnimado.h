#pragma once

#include <QDialog>

class QKeyEvent;
class QTimer;

// Direction of the running fade.
enum TFadeType { ftIn, ftOut };

// A window that fades in when it opens and fades out when it is closed. The first close request
// only starts the fade-out (from fully opaque); the window closes when the fade reaches 0. A
// close request while fading out closes at once. Esc closes; the window is centred on the window
// it belongs to.
class TFormAnimado : public QDialog
{
    Q_OBJECT
public:
    explicit TFormAnimado(QWidget *parent = nullptr);

    QTimer *TmrFade = nullptr; // 1 ms

    TFadeType FadeType() const { return fFadeType; }
    int Alpha() const { return fAlpha; } // 0 transparent to 255 opaque

    // One fade step; the timer runs it.
    void TmrFadeTimer();
    // Whether a close may go on now; otherwise it starts the fade-out.
    bool FormCloseQuery();

    void done(int r) override;

protected:
    // Runs once, before the window is first shown; subclasses overriding it call this one.
    virtual void FormCreate();
    virtual void FormKeyDown(QKeyEvent *event);

    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void DefinirAlpha(int alpha);

    TFadeType fFadeType = ftIn;
    int fAlpha = 255;
    bool fCriado = false;
};
