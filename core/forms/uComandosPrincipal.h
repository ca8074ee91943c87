#pragma once

#include <QString>
#include <QVector>

// What a command of the main window does once its checks passed.
enum class TAcaoComando {
    Formulario, // opens the registered form of that name modally
    Rotina, // runs the registered routine of that name
    Janela // handled by the main window itself (calculator, help, exit ...)
};

// One command of the main window's toolbar: where it sits, what it shows, what it checks and
// what it opens. The popup menus reach the same commands by the button's name.
struct TComandoPrincipal
{
    QString Nome; // the button's objectName ("AdvBtnNovoOrc")
    QString Legenda; // caption under the icon
    QString Pagina; // toolbar page
    QString Grupo; // group of buttons inside the page
    int Imagem = -1; // index in ImgLista64
    int Permissao = -1; // TPermissaoAcesso checked first; -1: none
    bool Cabecalho = false; // needs the report header configured
    TAcaoComando Acao = TAcaoComando::Janela;
    QString Alvo; // form or routine name
    QString Dica; // tooltip

    bool ChecaPermissao() const { return Permissao >= 0; }
};

// The toolbar pages, in order.
const QStringList &PaginasPrincipal();
// Every command of the toolbar, page by page in the order of its buttons.
const QVector<TComandoPrincipal> &ComandosPrincipal();
// The command of that button; nullptr for an unknown name.
const TComandoPrincipal *ComandoPrincipal(const QString &nome);

// An item of the background's popup menu. With Botao set the item runs that button's command
// (with all its checks); otherwise the main window handles it by the item's name.
struct TItemMenuPrincipal
{
    QString Nome; // objectName; empty for a separator
    QString Legenda;
    QString Submenu; // caption of the submenu holding it; empty: top level
    QString Botao;
};
const QVector<TItemMenuPrincipal> &MenuTelaInicial();

// Names of the routines the main window runs when later units register them.
inline constexpr const char *RotinaVerificarAtualizacao = "VerificarAtualizacao"; // 1 offered, 0 nothing new, <0 failed
// The same check at login: a refused right or an unreachable service is only logged, no box.
inline constexpr const char *RotinaVerificarAtualizacaoInicio = "VerificarAtualizacaoInicio";
inline constexpr const char *RotinaAbrirNotificacao = "AbrirNotificacao";
inline constexpr const char *RotinaFecharNotificacao = "FecharNotificacao";
inline constexpr const char *RotinaNotificacaoVisivel = "NotificacaoVisivel"; // 1 while the panel shows

// What the main window passes to the forms of later layers it opens by name, and reads back.
// Each of those layers registers its form with the struct below (RegistrarFormulario<TForm, P>,
// uFormulariosRegistrados.h) and copies the fields into and out of the form's own members.

// "TFormWizardOrc": the new budget's key once the wizard created it.
struct TParamWizardOrc
{
    int OrcGerado = 0;
};
// "TFormNovoOrcamento": the budget editor opened on a budget.
struct TParamNovoOrcamento
{
    int OrcamentoID = 0;
    bool RegistroAlterado = false;
};
// "TFormCadEmpresa": the company data, always a legal person.
struct TParamCadEmpresa
{
    int TipoPessoaSelecionada = 1; // TCVTipoPessoa tpPJ
};
// "TFormBackup": 1 when asked for at the end of the run, 0 from its command.
struct TParamBackup
{
    int BackupAutomatico = 0;
};
// "TFormConfiguracoes": the page it opens on (the header question opens it on the header).
enum TPaginaConfiguracoes { pcDiretorios, pcCabecalho, pcAdicionais };
struct TParamConfiguracoes
{
    int Pagina = pcDiretorios;
};
