#pragma once

#include "registries/uTiposPessoa.h"

#include <QDialog>

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTableWidget;

// "Detalhe": the contact card of one person of the phone book, with its phones and, read-only,
// the record forms of the roles the opener offers.
class TFormAgendaDetalhe : public QDialog
{
    Q_OBJECT
public:
    explicit TFormAgendaDetalhe(QWidget *parent = nullptr);

    // Set by the opener.
    int PessoaID = 0;
    QString TipoPessoaImg; // "IMG_FUNC_M", "IMG_FUNC_F", "IMG_PF" or "IMG_PJ"
    QString Profissao;
    TCVTipoPessoa TipoPessoa = tpPF; // from the picture, on showing

    int HelpContext = 107;

    QLabel *PnTitulo = nullptr;
    QLabel *ImgTipoPessoa = nullptr;
    QLineEdit *EdtEmail = nullptr;
    QLineEdit *EdtSite = nullptr;
    QLineEdit *EdtFacebook = nullptr;
    QLineEdit *EdtSkype = nullptr;
    QTableWidget *NxGridTelefone = nullptr;
    QPushButton *BtnVerPerfil = nullptr;
    QMenu *PMModo = nullptr;
    QAction *MIFuncionario = nullptr;
    QAction *MIFornecedor = nullptr;
    QAction *MIFabricante = nullptr;
    QAction *MICliente = nullptr;
    QPushButton *BtnFechar = nullptr;
    QPushButton *BtnAjuda = nullptr;

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void FormShow();
    void VisualizarPerfil(TTipoCad tipo);
};
