#pragma once

#include "core/forms/frmDialogoGenerico.h"

class QLineEdit;

// Asks the address of a picture on the Internet. While it shows, every text copied to the
// clipboard fills the address, and a valid picture address closes the dialog with OK at once.
// The opener reads EdtUrlImagem after OK.
class TFormBaixarImagemURL : public TFormDialogoGenerico
{
    Q_OBJECT
public:
    explicit TFormBaixarImagemURL(QWidget *parent = nullptr);

    QLineEdit *EdtUrlImagem = nullptr;
    QObject *ClipbMonitorURL = nullptr; // on from the first show; its "Active" property tells

    // The file of the address's last segment is a ".jpeg", ".jpg", ".bmp" or ".png".
    bool ValidarURL() const;
    void ClipbMonitorURLChange();

protected:
    void FormShow() override;
    bool Validar() override;

private:
    void EdtUrlImagemChange();
};
