#pragma once

#include "core/forms/frmAnimado.h"

class QLabel;

// The about box: product name, version and release date, the maker, and the local version history.
class TFormSobre : public TFormAnimado
{
    Q_OBJECT
public:
    explicit TFormSobre(QWidget *parent = nullptr);

    QLabel *ImgLogoSobre = nullptr;
    QLabel *ImgClose = nullptr;
    QLabel *LblSoftwareNome = nullptr;
    QLabel *LblSoftwareVersao = nullptr;
    QLabel *LblSoftwareData = nullptr;
    QLabel *LblNomeEmpresa = nullptr;
    QLabel *LblSite = nullptr;
    QLabel *LblEmail = nullptr;
    QLabel *LblHistAtualizacao = nullptr;

    void LblHistAtualizacaoClick();
    void LblSiteClick();
    void ImgCloseClick();

protected:
    void FormCreate() override;
    bool eventFilter(QObject *objeto, QEvent *evento) override;
};
