#pragma once

#include "core/forms/frmDialogoGenerico.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class QTabWidget;

// The settings of this workstation ("config.ini": folders, switches, PDF options, cover letter)
// and the header every workstation shares (company name, header text, logo, background). OK
// stores both; a change of the data folder restarts the program.
class TFormConfiguracoes : public TFormDialogoGenerico
{
    Q_OBJECT
public:
    explicit TFormConfiguracoes(QWidget *parent = nullptr);

    // The chosen picture's full path, or its bare file name as read from the settings; empty
    // when there is none.
    QString ArqLogo;
    QString ArqBackground;
    QString DirDocGeralTemp; // the data folder shown when the dialog opened
    int PaginaInicial = 0; // the page of PgConfig it opens on

    QTabWidget *PgConfig = nullptr;
    QWidget *TabDiretorios = nullptr;
    QWidget *TabCabecalho = nullptr;
    QWidget *TabAdicionais = nullptr;

    // ---- "Diretórios" ----
    QLabel *LblAtencao = nullptr;
    QLineEdit *EdtDirGeral = nullptr;
    QPushButton *BtnSelDirGeral = nullptr;
    QLabel *LblExplicacaoDirGeral = nullptr;
    QLineEdit *EdtDirBackup = nullptr;
    QPushButton *BtnSelBackup = nullptr;
    QCheckBox *ChkRealizaBK = nullptr;
    QLabel *LblAvisoBackup = nullptr;
    QLineEdit *EdtDirOrcPDF = nullptr;
    QPushButton *BtnSelPDF = nullptr;
    QLineEdit *EdtDirDocx = nullptr;
    QPushButton *BtnSelDOCX = nullptr;

    // ---- "Cabeçalho Geral" ----
    QLineEdit *EdtNomeMontadora = nullptr;
    QPlainTextEdit *MemoConteudo = nullptr;
    QPushButton *BtnAutoCompletar = nullptr;
    QLabel *ImgLogotipo = nullptr;
    QPushButton *BtnAlterar = nullptr;
    QPushButton *BtnRemover = nullptr;
    QLabel *LblInfoMontadora = nullptr;
    QLabel *LblInfoConteudo = nullptr;

    // ---- "Adicionais" ----
    QLabel *ImgBackground = nullptr;
    QPushButton *BtnAlterarBackground = nullptr;
    QPushButton *BtnRemoverBackground = nullptr;
    QCheckBox *ChkAtualizar = nullptr;
    QCheckBox *ChkNotificacao = nullptr;
    QCheckBox *ChkAtivarUsuariosRede = nullptr;
    QCheckBox *ChkComprimir = nullptr;
    QCheckBox *ChkOtimizar = nullptr;
    QSpinBox *SpnEdtQualidade = nullptr;
    QLineEdit *EdtCartaApresentacao = nullptr;
    QPushButton *BtnSelRTF = nullptr;

    // ---- handlers (also run by tests as a user's clicks) ----
    void PgConfigChange();
    void BtnSelDirGeralClick();
    void BtnSelBackupClick();
    void BtnSelPDFClick();
    void BtnSelDOCXClick();
    void BtnSelRTFClick();
    void BtnAlterarClick();
    void BtnAlterarBackgroundClick();
    void BtnRemoverClick();
    void BtnRemoverBackgroundClick();
    void BtnAutoCompletarClick();
    void EdtNomeMontadoraChange();
    void MemoConteudoChange();

protected:
    void FormCreate() override;
    void FormShow() override;
    void BtnOKClick() override;

private:
    QWidget *CriarPaginaDiretorios();
    QWidget *CriarPaginaCabecalho();
    QWidget *CriarPaginaAdicionais();
    void SelecionarPastaEdit(QLineEdit *edit);
    // Asks for a picture and copies it under a new name into the logo folder; the full path of
    // the copy, or empty (told to the user) when none was made.
    QString EscolherImagem(const QString &prefixo);
    // The copy as prefixo + a new GUID + the source's extension, under the wait window.
    bool CopiarImagem(const QString &origem, const QString &prefixo, QString &destino);
    // Shows the picture file in the control; a file that is gone or unreadable shows the
    // fallback instead (padrao, or a note when there is none).
    void MostrarImagem(QLabel *imagem, const QString &arquivo, const QString &padrao);
};
