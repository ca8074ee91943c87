// The lookup-table forms as a user drives them: one table of cases over the forms for each
// behaviour of their common base (modes, rights, system rows, duplicates, reference checks).
#include "core/forms/frmCadGenerico.h"
#include "core/uFormulariosRegistrados.h"
#include "core/uLoginAcesso.h"
#include "core/uPermissaoAcesso.h"
#include "platform/Database.h"
#include "registries/forms/frmCadCidade.h"
#include "registries/forms/frmCadEstado.h"
#include "registries/forms/uCombosAuxiliares.h"
#include "registries/uFormulariosCadastros.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/FormulariosTeste.h"
#include "tests/support/MainTeste.h"
#include "tests/support/PastaTeste.h"
#include "tests/support/RespostasTeste.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

namespace {

// Where each form keeps its rows, and the column of the text shown in grid column 2.
struct Tabela
{
    // Both fields are pasted into SQL text, where names cannot be bound, so they must be plain
    // identifiers.
    QString nome;
    QString coluna;
};

// Built once, on the first call. The keys are the form class names that Abrir receives; an unknown
// one yields empty names and so broken SQL. The column is not always the name of the thing: banks
// use their code, units and states their abbreviation, and delivery terms their number of days.
const QHash<QString, Tabela> &Tabelas()
{
    static const QHash<QString, Tabela> t {
        {"TFormCadProfissao", {"tb_Profissao", "nomeProfissao"}},
        {"TFormCadTipoTelefone", {"tb_Tipo_Telefone", "descricaoTipo"}},
        {"TFormCadBanco", {"tb_Banco", "codigoBanco"}},
        {"TFormCadCategoria", {"tb_Categoria", "descricaoCategoria"}},
        {"TFormCadDescricaoConta", {"tb_Descricao_Contas", "tituloDescricao"}},
        {"TFormCadPais", {"tb_Pais", "nomePais"}},
        {"TFormCadUnidadeMedida", {"tb_Unidade_Medida", "siglaUnidade"}},
        {"TFormCadEstado", {"tb_Estado", "siglaUF"}},
        {"TFormCadCidade", {"tb_Cidade", "nomeCidade"}},
        {"TFormCadOperadora", {"tb_Operadora", "nomeOperadora"}},
        {"TFormCadNacionalidade", {"tb_Nacionalidade", "descricaoNacionalidade"}},
        {"TFormCadPrazoEntrega", {"tb_ValidadeDias", "qtdeDias"}},
        {"TFormCadFormaPagamento", {"tb_Condicao_Pagamento", "descricaoPagamento"}},
    };
    return t;
}

// Counts the whole table, whichever parent the form shows. For states and cities this can be more
// than the grid holds, so tests compare it before and after an action.
int Contar(const QString &form)
{
    return ContarLinhas(Tabelas().value(form).nome);
}

// The forms without parameters by their registered names; the states form shows Brazil's states,
// the cities form those of São Paulo (ID 20), unless told.
std::unique_ptr<TFormCadGenerico> Abrir(const QString &nome, int pai = 0)
{
    // The states and cities forms need their parent set as fields before show(), so they are built
    // directly; the others come from the registry by name.
    std::unique_ptr<TFormCadGenerico> f;
    if (nome == QLatin1String("TFormCadEstado")) {
        auto estado = std::make_unique<TFormCadEstado>();
        estado->PaisSelecionadoID = pai ? pai : 1;
        // The name stays BRASIL whichever country is passed, so a test that opens another country
        // must not check the description text.
        estado->PaisSelecionado = QStringLiteral("BRASIL");
        f = std::move(estado);
    } else if (nome == QLatin1String("TFormCadCidade")) {
        auto cidade = std::make_unique<TFormCadCidade>();
        // A parent of 0 means the default here too.
        cidade->EstadoID = pai ? pai : 20;
        cidade->EstadoNome = QStringLiteral("SÃO PAULO - SP");
        cidade->PaisNome = QStringLiteral("BRASIL");
        f = std::move(cidade);
    } else {
        // The tables behind the person forms' "+" buttons take the ids in use (none here).
        std::unique_ptr<QDialog> d = FormularioRegistradoCom<TParamCadastroAuxiliar>(nome)
            ? CriarFormulario(nome, nullptr, TParamCadastroAuxiliar {})
            : CriarFormulario(nome, nullptr);
        // Ownership passes from d to f. A dialog of another class casts to null, which the check
        // below turns into an abort.
        f.reset(qobject_cast<TFormCadGenerico *>(d.release()));
    }
    if (!f)
        qFatal("formulário não registrado: %s", qPrintable(nome));
    // The parent IDs and names are in place by now; callers read the rows right after this
    // returns.
    f->show();
    return f;
}

// Types the values into the edit line, first editor first, as the user would.
void Digitar(TFormCadGenerico &f, const QStringList &valores)
{
    // Works on a copy because the values are consumed one by one: a form with an extra editor
    // takes the first value there and the next in the name field. Such forms must receive both
    // values, as in {"2", "2 DIAS"}; an empty list must not reach takeFirst.
    QStringList v = valores;
    // The extra editor is recognised by its object name, so renaming one of these widgets sends
    // its value to the name field instead.
    if (auto *dias = f.findChild<QDoubleSpinBox *>("EdtNumQtdeDias")) {
        dias->setValue(v.takeFirst().toInt());
    } else if (auto *tipo = f.findChild<QComboBox *>("CombTipo")) {
        // The text must match an item; when findText returns -1 the combo is left with nothing
        // chosen.
        tipo->setCurrentIndex(tipo->findText(v.takeFirst()));
    } else if (auto *codigo = f.findChild<QLineEdit *>("EdtCodigoBanco")) {
        // Clearing comes first because keyClicks adds to what is there, and in edit mode the field
        // already holds the stored value. Sending keys also runs the editor's own key handling and
        // length limit, which setText would partly bypass.
        codigo->clear();
        QTest::keyClicks(codigo, v.takeFirst());
    } else if (auto *sigla = f.findChild<QLineEdit *>("EdtSigla")) {
        sigla->clear();
        QTest::keyClicks(sigla, v.takeFirst());
    }
    f.EdtNomeItem->clear();
    // The name field is the last editor in every form. value(0) gives an empty text if no value is
    // left, where takeFirst would fail.
    QTest::keyClicks(f.EdtNomeItem, v.value(0));
}

// Selects the row whose visible text matches. A missing text returns false and leaves the
// selection alone, so callers wrap the call in QVERIFY.
bool Selecionar(TFormCadGenerico &f, const QString &texto)
{
    const int linha = LocalizarLinhaTexto(f.NxGridItem, TFormCadGenerico::ColNomeItem, texto);
    if (linha < 0)
        return false;
    f.NxGridItem->selectRow(linha);
    return true;
}

// Double-clicks the row with the given text, which must exist in the grid: there is no check for a
// missing one.
void DuploClique(TFormCadGenerico &f, const QString &texto)
{
    const int linha = LocalizarLinhaTexto(f.NxGridItem, TFormCadGenerico::ColNomeItem, texto);
    QTableWidgetItem *item = f.NxGridItem->item(linha, TFormCadGenerico::ColNomeItem);
    // The rectangle is in viewport coordinates, so a row scrolled out of sight would give a point
    // outside the visible area.
    f.NxGridItem->scrollToItem(item);
    const QPoint ponto = f.NxGridItem->visualItemRect(item).center();
    // The mouse events go to the viewport, which is the widget that receives them in an item view.
    // The plain click comes first, as it does in a real double click.
    QTest::mouseClick(f.NxGridItem->viewport(), Qt::LeftButton, {}, ponto);
    QTest::mouseDClick(f.NxGridItem->viewport(), Qt::LeftButton, {}, ponto);
}

// Looks up a row by the text its form shows, so a bank is found by its code. The text is bound
// while table and column are pasted in. Returns the lowest matching ID, or 0 when there is none.
int IDDe(const QString &form, const QString &texto)
{
    Statement st(BDTeste(),
                 QStringLiteral("SELECT ID FROM %1 WHERE %2 = :T ORDER BY ID LIMIT 1")
                     .arg(Tabelas().value(form).nome, Tabelas().value(form).coluna));
    st.bind(QStringLiteral("T"), texto);
    return st.next() ? st.value(0).toInt() : 0;
}

// An empty text stands for no dialog at all, so a comparison then fails normally instead of
// reading from an empty list.
QString UltimaMensagem()
{
    return Respostas().chamadas.isEmpty() ? QString() : Respostas().chamadas.constLast().mensagem;
}

// Comparing the whole list of titles checks the order of the dialogs and also that no extra one
// appeared.
QStringList Titulos()
{
    QStringList t;
    for (const MsgRegistrada &m : Respostas().chamadas)
        t << m.titulo;
    return t;
}

// Builds a rights string with one character per permission, all granted, and then sets the three
// this form family asks about. Direitos(false, true, true) is all '1' except for a '0' at
// paCadastroTercIncluir.
QString Direitos(bool incluir, bool editar, bool deletar)
{
    QString p(TLoginAcesso::QtdePermissao(), QLatin1Char('1'));
    p[paCadastroTercIncluir] = incluir ? '1' : '0';
    p[paCadastroTercEditar] = editar ? '1' : '0';
    p[paCadastroTercDeletar] = deletar ? '1' : '0';
    return p;
}

// The row count label as the base writes it.
QString Total(int linhas)
{
    // The word depends on the count: "Total: 0 Nenhum", "Total: 1 item", "Total: 2 itens".
    return QStringLiteral("Total: %1 %2")
        .arg(linhas)
        .arg(linhas == 0       ? QStringLiteral("Nenhum")
                 : linhas == 1 ? QStringLiteral("item")
                               : QStringLiteral("itens"));
}

const QString Denegado
    = QStringLiteral("Você não tem acesso para esta funcionalidade. Consulte o AdminMaster para mais "
                     "detalhes.");

} // namespace

// initTestCase runs once, init and cleanup around every data row. Tests insert, delete and even
// add triggers without undoing it, which relies on each run having its own PastaTeste.
class TestFrmCadTabelas : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Abrir creates most forms by their registered name and aborts the run if a name is unknown,
    // so this has to come before any test.
    void initTestCase() { RegistrarFormulariosCadastros(); }
    void init()
    {
        m_pasta = std::make_unique<PastaTeste>();
        // Starts recording the help topics asked for, which escEAjuda reads through AjudasPedidas;
        // cleanup ends the recording.
        GravarAjudas();
        // A user who is not the AdminMaster, holding every right unless a test takes one away.
        UsuarioLogado().Limpar();
        UsuarioLogado().FuncID = 987654;
        UsuarioLogado().Permissao = Direitos(true, true, true);
    }
    void cleanup()
    {
        PararAjudas();
        // The logged-in user is shared by the whole program, so the rights a test took away are
        // wiped here as well as in init.
        UsuarioLogado().Limpar();
        m_pasta.reset();
    }

    void identidade_data();
    void identidade();
    void incluir_data();
    void incluir();
    void salvarSemAlterar_data();
    void salvarSemAlterar();
    void duplicados_data();
    void duplicados();
    void emBranco_data();
    void emBranco();
    void linhasDoSistema_data();
    void linhasDoSistema();
    void permissoes_data();
    void permissoes();
    void vinculados_data();
    void vinculados();
    void excluir_data();
    void excluir();
    void itensIDAdicionais();
    void excluirSemSelecao();
    void bancoEditadoContinuaRecusandoCodigo();
    void estadosPorPais();
    void totalItens();
    void escEAjuda_data();
    void escEAjuda();
    void falhaDoBancoMantemDigitado();
    void aspasEPorcentoNosNomes();

private:
    std::unique_ptr<PastaTeste> m_pasta;
};

// One row per form with the texts and numbers that distinguish it from the others on the common
// base.
void TestFrmCadTabelas::identidade_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("titulo");
    QTest::addColumn<QString>("descricao");
    QTest::addColumn<int>("ajuda");
    QTest::addColumn<QString>("rotulo");
    QTest::addColumn<QString>("dica");
    QTest::addColumn<QString>("coluna");
    // The class name doubles as the row name, so a failure names the form. The conversion from
    // UTF-8 is explicit because the texts carry accents.
    const auto linha = [](const char *form, const char *titulo, const char *descricao, int ajuda, const char *rotulo,
                          const char *dica, const char *coluna) {
        QTest::newRow(form) << QString::fromUtf8(form) << QString::fromUtf8(titulo) << QString::fromUtf8(descricao)
                            << ajuda << QString::fromUtf8(rotulo) << QString::fromUtf8(dica)
                            << QString::fromUtf8(coluna);
    };
    // The texts are compared character by character: the double space in this title and the
    // leading space in the column headings are part of them.
    linha("TFormCadProfissao", "Cadastro de Profissão /  Cargos", "Cadastro de profissões e cargos", 126, "Profissão",
          "Digite nome da profissão", " Profissão");
    linha("TFormCadTipoTelefone", "Cadastro Tipo Telefone", "Cadastra os tipos de telefones", 136, "Tipo Telefone",
          "Digite tipo de telefone", " Tipo Telefone");
    linha("TFormCadBanco", "Cadastro de Bancos", "Cadastra os bancos no sistema", 121, "Banco:", "Digite nome banco",
          " Codigo");
    linha("TFormCadCategoria", "Cadastro de Categoria", "Cadastra as categoria para os produtos", 122, "Categoria",
          "Digite nome categoria", " Categoria");
    linha("TFormCadDescricaoConta", "Cadastro de Descrição Contas",
          "Cadastra a descrição de contas à pagar (débito) e a receber (crédito)", 124, "Descrição", "Digite descricao",
          " Descrição");
    linha("TFormCadPais", "Cadastro de país", "Cadastra os paises no sistema", 132, "Pais", "Digite nome país",
          " País");
    linha("TFormCadUnidadeMedida", "Cadastro de Unidade Medidas", "Realiza o cadastro de unidade de medidas", 137,
          "Descrição", "Digite descrição unidaade", " Sigla");
    // The descriptions of this form and of the cities form contain the parent names that Abrir
    // sets.
    linha("TFormCadEstado", "Cadastro Estado", "Cadastra estados para o pais BRASIL", 127, "Estado",
          "Digite nome estado", " Sigla");
    linha("TFormCadCidade", "Cadastro de Cidades",
          "Cadastro de cidade para o estado o estado SÃO PAULO - SP do pais BRASIL", 123, "Cidade",
          "Digite nome cidade", " Cidade");
    linha("TFormCadOperadora", "Cadastro de Operadora", "Cadastra as operadoras de telefonia", 131, "Operadora",
          "Digite nome operadora", " Operadora");
    linha("TFormCadNacionalidade", "Cadastro de Nacionalidade", "Cadastra os tipos de nacionalidade", 120,
          "Nacionalidade", "Digite a nacionalidade", " Nacionalidade");
    linha("TFormCadPrazoEntrega", "Cadastro de Prazo Entrega", "Cadastra o prazo de entrega no sistema", 133,
          "Descrição Prazo Entrega", "Digite prazo de entrega", " Qtde Dias");
    linha("TFormCadFormaPagamento", "Cadastro Formas Pagamento", "Cadastra as formas de pagamento no sistema", 129,
          "Forma Pagamento", "Digite forma de pagamento", " Forma de Pagamento");
}

// Opens each form untouched and checks its identity, its starting mode and that the grid and its
// total agree with the table.
void TestFrmCadTabelas::identidade()
{
    QFETCH(QString, form);
    QFETCH(QString, titulo);
    QFETCH(QString, descricao);
    QFETCH(int, ajuda);
    QFETCH(QString, rotulo);
    QFETCH(QString, dica);
    QFETCH(QString, coluna);
    auto f = Abrir(form);
    // Shows that the registry returned the class the name promises and not merely some form of the
    // family.
    QCOMPARE(QString::fromLatin1(f->metaObject()->className()), form);
    QCOMPARE(f->LblTitulo->text(), titulo);
    QCOMPARE(f->windowTitle(), titulo);
    QCOMPARE(f->LblDescricao->text(), descricao);
    QCOMPARE(f->HelpContext, ajuda);
    QCOMPARE(f->LblItem->text(), rotulo);
    QCOMPARE(f->EdtNomeItem->toolTip(), dica);
    QCOMPARE(f->NxGridItem->horizontalHeaderItem(TFormCadGenerico::ColNomeItem)->text(), coluna);
    // Typed text is turned to upper case, which is why the values in the other tests are written
    // that way and come back unchanged.
    QCOMPARE(CaixaTexto(f->EdtNomeItem), ecUpperCase);
    QVERIFY(f->EdtNomeItem->maxLength() <= 100); // the column's declared size
    QCOMPARE(f->BtnEditar->toolTip(), QStringLiteral("Editar"));
    QCOMPARE(f->BtnExcluir->toolTip(), QStringLiteral("Deletar"));
    QCOMPARE(f->BtnAjuda->toolTip(), QStringLiteral("Ajuda"));
    // The ID and the system mark are kept in hidden columns, where the form and these tests still
    // read them.
    QVERIFY(f->NxGridItem->isColumnHidden(TFormCadGenerico::ColID));
    QVERIFY(f->NxGridItem->isColumnHidden(TFormCadGenerico::ColPadrao));
    // Cancel belongs to edit mode only; salvarSemAlterar checks that it appears and goes away
    // again.
    QVERIFY(!f->BtnCancelar->isVisible());
    QCOMPARE(f->Modo, mNovo);
    // The new/save button shows image 0 while a new row can be typed and image 4 while one is
    // being edited.
    QCOMPARE(f->ImagemNovoSalvar(), 0);
    // The whole table (the chosen parent's rows) is shown, and counted.
    const int linhas = f->NxGridItem->rowCount();
    // The states and cities grids list only the rows of the parent chosen in Abrir, so they are
    // counted with the same default IDs, 1 and 20.
    const int esperado = form == QLatin1String("TFormCadEstado") ? ContarLinhas("tb_Estado", "paisID = 1")
        : form == QLatin1String("TFormCadCidade")                ? ContarLinhas("tb_Cidade", "estadoID = 20")
                                                                 : Contar(form);
    QCOMPARE(linhas, esperado);
    // Without this, an empty table and an empty grid would agree and prove nothing.
    QVERIFY(linhas > 0);
    QCOMPARE(f->LblTotal->text(), Total(linhas));
    // Opening selects nothing, so edit and delete need a choice by the user first.
    QVERIFY(!TemSelecao(f->NxGridItem));
    f->grab().save(PastaSaidaTestes() + QStringLiteral("/frmCad_%1.png").arg(form));
}

// Each row is a valid insert. The last column is pasted after "ID = n AND", so "1" means that
// there is nothing more to check.
void TestFrmCadTabelas::incluir_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QStringList>("valores");
    QTest::addColumn<QString>("gravado"); // grid column 2 and the table's column
    QTest::addColumn<QString>("condicao"); // what else the new row holds
    // The name keeps its accents, and a second column holds it without them: TÉCNICO DE MANUTENÇÃO
    // is also stored as TECNICO DE MANUTENCAO.
    QTest::newRow("profissão com acento")
        << "TFormCadProfissao" << QStringList {"TÉCNICO DE MANUTENÇÃO"} << "TÉCNICO DE MANUTENÇÃO"
        << "nomeProfissao_NAOACENTO = 'TECNICO DE MANUTENCAO'";
    QTest::newRow("tipo telefone") << "TFormCadTipoTelefone" << QStringList {"RAMAL"} << "RAMAL"
                                   << "1";
    // The typed name has one apostrophe; it is doubled only in the condition, where it stands
    // inside an SQL literal.
    QTest::newRow("banco com aspas") << "TFormCadBanco" << QStringList {"999", "BANCO D'OESTE"} << "999"
                                     << "nomeBanco = 'BANCO D''OESTE'";
    QTest::newRow("categoria") << "TFormCadCategoria" << QStringList {"ILUMINAÇÃO"} << "ILUMINAÇÃO"
                               << "tipoSistema IS NULL";
    // ALUGUEL already exists as a debit. Type and title together must be unique, so the same title
    // is accepted as a credit.
    QTest::newRow("conta crédito com título de débito")
        << "TFormCadDescricaoConta" << QStringList {"CRÉDITO", "ALUGUEL"} << "ALUGUEL"
        << "tipo = 'C'";
    QTest::newRow("país") << "TFormCadPais" << QStringList {"PARAGUAI"} << "PARAGUAI"
                          << "nomePais_NAOACENTO = 'PARAGUAI' AND tipoSistema IS NULL";
    QTest::newRow("unidade") << "TFormCadUnidadeMedida" << QStringList {"MM", "MILÍMETRO"} << "MM"
                             << "descricaoUnidade = 'MILÍMETRO'";
    // Percent and underscore are wildcards in LIKE; they must be stored as typed.
    QTest::newRow("estado com %") << "TFormCadEstado" << QStringList {"XX", "ESTADO 50%_A"} << "XX"
                                  << "paisID = 1 AND nomeEstado = 'ESTADO 50%_A'";
    // A city name only has to be unique within its state; duplicados_data shows the same name
    // refused in São Paulo.
    QTest::newRow("cidade de nome já usado em outro estado")
        << "TFormCadCidade" << QStringList {"CAMPINAS"} << "CAMPINAS"
        << "estadoID = 19 AND nomeCidade_NAOACENTO = 'CAMPINAS'";
    QTest::newRow("operadora") << "TFormCadOperadora" << QStringList {"NEXTEL"} << "NEXTEL"
                               << "1";
    QTest::newRow("nacionalidade") << "TFormCadNacionalidade" << QStringList {"FRANCESA"} << "FRANCESA"
                                   << "1";
    // Two days is the smallest term accepted; emBranco_data has the refusal of 1.
    QTest::newRow("prazo de 2 dias") << "TFormCadPrazoEntrega" << QStringList {"2", "2 DIAS"} << "2"
                                     << "descricaoValidade = '2 DIAS'";
    QTest::newRow("forma pagamento") << "TFormCadFormaPagamento" << QStringList {"30/60/90/120 DIAS"}
                                     << "30/60/90/120 DIAS"
                                     << "1";
}

// Types a valid row, saves it with the Return key and then checks both the stored row and the
// state the form returns to.
void TestFrmCadTabelas::incluir()
{
    QFETCH(QString, form);
    QFETCH(QStringList, valores);
    QFETCH(QString, gravado);
    QFETCH(QString, condicao);
    // The cities form of Rio de Janeiro: Campinas is a city of São Paulo.
    auto f = Abrir(form, form == QLatin1String("TFormCadCidade") ? 19 : 0);
    const int antes = Contar(form);
    Digitar(*f, valores);
    // Return in the name field does the same as the save button; emBranco repeats this with the
    // keypad's Enter.
    QTest::keyClick(f->EdtNomeItem, Qt::Key_Return);

    QCOMPARE(Titulos(), QStringList {"Sucesso"});
    QCOMPARE(UltimaMensagem(), QStringLiteral("O registro foi incluído com sucesso."));
    QCOMPARE(Contar(form), antes + 1);
    const Tabela t = Tabelas().value(form);
    // The highest ID is taken as the new row, since the count above has grown by exactly one.
    const int id = ValorSQL(QStringLiteral("SELECT MAX(ID) FROM %1").arg(t.nome)).toInt();
    QCOMPARE(ValorSQL(QStringLiteral("SELECT %1 FROM %2 WHERE ID = %3").arg(t.coluna, t.nome).arg(id)).toString(),
             gravado);
    // Both parts must hold for the same row, so an older row that meets the condition cannot
    // satisfy the check.
    QCOMPARE(ContarLinhas(t.nome, QStringLiteral("ID = %1 AND %2").arg(id).arg(condicao)), 1);
    // The new row is reselected wherever the order put it, the editors are empty again.
    QCOMPARE(f->IDAtivo, id);
    // Row -1 makes the cell helpers read the selected row.
    QCOMPARE(CelulaInteiro(f->NxGridItem, TFormCadGenerico::ColID, -1), id);
    QCOMPARE(CelulaTexto(f->NxGridItem, TFormCadGenerico::ColNomeItem, -1), gravado);
    QCOMPARE(f->LblTotal->text(), Total(f->NxGridItem->rowCount()));
    QVERIFY(f->EdtNomeItem->text().isEmpty());
    // The form stays ready for the next insert instead of moving on to edit the row just saved.
    QCOMPARE(f->Modo, mNovo);
}

// The second column is the text shown in the grid, so banks are given by code, states by
// abbreviation and terms by days.
void TestFrmCadTabelas::salvarSemAlterar_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("linha");
    QTest::newRow("profissão (grade)") << "TFormCadProfissao"
                                       << "ELETRICISTA";
    QTest::newRow("categoria do usuário (grade)") << "TFormCadCategoria"
                                                  << "CABOS E CONDUTORES";
    QTest::newRow("cidade (grade)") << "TFormCadCidade"
                                    << "CAMPINAS";
    QTest::newRow("banco (consulta)") << "TFormCadBanco"
                                      << "237";
    QTest::newRow("estado (consulta)") << "TFormCadEstado"
                                       << "GO";
    QTest::newRow("prazo (consulta)") << "TFormCadPrazoEntrega"
                                      << "15";
    QTest::newRow("descrição de conta") << "TFormCadDescricaoConta"
                                        << "ALUGUEL";
    QTest::newRow("forma pagamento (grade)") << "TFormCadFormaPagamento"
                                             << "PIX";
}

// Saving an edited row unchanged is no duplicate of itself.
void TestFrmCadTabelas::salvarSemAlterar()
{
    QFETCH(QString, form);
    QFETCH(QString, linha);
    auto f = Abrir(form);
    const int antes = Contar(form);
    QVERIFY(Selecionar(*f, linha));
    // Kept so that the check after the save can tell it is the same row that is selected again,
    // and not just one with the same text.
    const int id = CelulaInteiro(f->NxGridItem, TFormCadGenerico::ColID, -1);
    f->BtnEditar->click();
    QCOMPARE(f->Modo, mEditar);
    QCOMPARE(f->IDAtivo, id);
    QVERIFY(f->BtnCancelar->isVisible());
    QCOMPARE(f->ImagemNovoSalvar(), 4);
    // Shows that the stored name was loaded; otherwise the save would stop at a blank field and
    // say nothing about duplicates.
    QVERIFY(!f->EdtNomeItem->text().isEmpty());
    f->BtnNovoSalvar->click();

    QCOMPARE(Titulos(), QStringList {"Sucesso"});
    QCOMPARE(UltimaMensagem(), QStringLiteral("O registro foi editado com sucesso."));
    // An unchanged count means that the row was updated and not inserted a second time.
    QCOMPARE(Contar(form), antes);
    QCOMPARE(f->Modo, mNovo);
    QVERIFY(!f->BtnCancelar->isVisible());
    QCOMPARE(f->ImagemNovoSalvar(), 0);
    // The saved row is still the selected one.
    QCOMPARE(CelulaInteiro(f->NxGridItem, TFormCadGenerico::ColID, -1), id);
    QCOMPARE(CelulaTexto(f->NxGridItem, TFormCadGenerico::ColNomeItem, -1), linha);
    QVERIFY(f->EdtNomeItem->text().isEmpty());
}

// For forms with two fields one repeated field is enough for a refusal, so these rows repeat one
// and give a free value for the other. Account descriptions differ: there type and title must both
// match.
void TestFrmCadTabelas::duplicados_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QStringList>("valores");
    QTest::newRow("profissão") << "TFormCadProfissao" << QStringList {"ELETRICISTA"};
    QTest::newRow("categoria do sistema") << "TFormCadCategoria" << QStringList {"QUADROS E PAINÉIS"};
    // Code 001 is taken while the name is free; the next row turns this round with a free code and
    // a taken name.
    QTest::newRow("banco: só o código") << "TFormCadBanco" << QStringList {"001", "OUTRO BANCO"};
    QTest::newRow("banco: só o nome") << "TFormCadBanco" << QStringList {"998", "BRADESCO"};
    QTest::newRow("unidade: só a descrição") << "TFormCadUnidadeMedida" << QStringList {"MT", "METRO"};
    QTest::newRow("unidade: só a sigla") << "TFormCadUnidadeMedida" << QStringList {"UN", "UNIDADES"};
    QTest::newRow("prazo: só os dias") << "TFormCadPrazoEntrega" << QStringList {"10", "DEZ DIAS"};
    QTest::newRow("prazo: só a descrição") << "TFormCadPrazoEntrega" << QStringList {"11", "30 DIAS"};
    QTest::newRow("conta: mesmo tipo e título") << "TFormCadDescricaoConta" << QStringList {"DÉBITO", "ALUGUEL"};
    QTest::newRow("estado: só a sigla") << "TFormCadEstado" << QStringList {"SP", "OUTRO"};
    // Abrir shows state 20 by default, and CAMPINAS already belongs to it.
    QTest::newRow("cidade no mesmo estado") << "TFormCadCidade" << QStringList {"CAMPINAS"};
    // The apostrophe must reach the comparison as a plain character, or the stored name would not
    // be found.
    QTest::newRow("cidade com aspas") << "TFormCadCidade" << QStringList {"SANTA BÁRBARA D'OESTE"};
}

// A refused duplicate writes nothing and keeps the typed text, so the user can correct it.
void TestFrmCadTabelas::duplicados()
{
    QFETCH(QString, form);
    QFETCH(QStringList, valores);
    auto f = Abrir(form);
    const int antes = Contar(form);
    Digitar(*f, valores);
    f->BtnNovoSalvar->click();
    QCOMPARE(Titulos(), QStringList {"Registro existente"});
    QCOMPARE(UltimaMensagem(), QStringLiteral("O registro informado já existe."));
    QCOMPARE(Contar(form), antes);
    // The last value of each row is the one Digitar put into the name field.
    QCOMPARE(f->EdtNomeItem->text(), valores.constLast());
}

// Forms with two editors have a row for each of them, with the other filled in, so the message has
// to name the field that is really missing.
void TestFrmCadTabelas::emBranco_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QStringList>("valores");
    QTest::addColumn<QString>("mensagem");
    QTest::newRow("profissão") << "TFormCadProfissao" << QStringList {""} << "Digite o item nome da profissão.";
    QTest::newRow("tipo telefone") << "TFormCadTipoTelefone" << QStringList {""} << "Digite o item tipo de telefone.";
    QTest::newRow("categoria") << "TFormCadCategoria" << QStringList {""} << "Digite o item nome da categoria.";
    QTest::newRow("país") << "TFormCadPais" << QStringList {""} << "Digite o item nome do pais.";
    QTest::newRow("operadora") << "TFormCadOperadora" << QStringList {""} << "Digite o item nome da operadora.";
    QTest::newRow("nacionalidade") << "TFormCadNacionalidade" << QStringList {""}
                                   << "Digite o item nome da nacionalidade.";
    QTest::newRow("forma pagamento") << "TFormCadFormaPagamento" << QStringList {""}
                                     << "Digite o item formas de pagamento.";
    QTest::newRow("cidade") << "TFormCadCidade" << QStringList {""} << "Digite o item nome da cidade.";
    QTest::newRow("banco sem código") << "TFormCadBanco" << QStringList {"", "BANCO"} << "Digite o código do banco.";
    QTest::newRow("banco sem nome") << "TFormCadBanco" << QStringList {"123", ""} << "Digite o item nome do banco.";
    QTest::newRow("unidade sem sigla") << "TFormCadUnidadeMedida" << QStringList {"", "X"}
                                       << "Informe a sigla da unidade medida.";
    QTest::newRow("unidade sem nome") << "TFormCadUnidadeMedida" << QStringList {"X", ""}
                                      << "Digite o item nome da unidade de medida.";
    QTest::newRow("estado sem sigla") << "TFormCadEstado" << QStringList {"", "X"} << "Defina uma sigla.";
    QTest::newRow("estado sem nome") << "TFormCadEstado" << QStringList {"XY", ""} << "Digite o item nome do estado.";
    // The empty type is meant to leave the combo without a valid choice, so the type is asked for
    // although a title was typed.
    QTest::newRow("conta sem tipo") << "TFormCadDescricaoConta" << QStringList {"", "X"} << "Defina o tipo de conta.";
    QTest::newRow("conta sem título") << "TFormCadDescricaoConta" << QStringList {"CRÉDITO", ""}
                                      << "Digite o item descricao da conta.";
    // One day is refused with the blank-field title although a value is present: the number of
    // days has to be above 1.
    QTest::newRow("prazo de 1 dia") << "TFormCadPrazoEntrega" << QStringList {"1", "X"}
                                    << "Informe uma quantidade de dias maior que 1.";
    QTest::newRow("prazo sem descrição") << "TFormCadPrazoEntrega" << QStringList {"5", ""}
                                         << "Digite o item prazo de entrega.";
}

// Checks the warning for each missing value, and that neither a row is written nor the form
// closed.
void TestFrmCadTabelas::emBranco()
{
    QFETCH(QString, form);
    QFETCH(QStringList, valores);
    QFETCH(QString, mensagem);
    auto f = Abrir(form);
    const int antes = Contar(form);
    Digitar(*f, valores);
    // This is the Enter key of the keypad, a different key code from the Return used in incluir. A
    // dialog may take either key as its default button, hence the visibility check at the end.
    QTest::keyClick(f->EdtNomeItem, Qt::Key_Enter);
    QCOMPARE(Titulos(), QStringList {"Informação em branco"});
    QCOMPARE(UltimaMensagem(), mensagem);
    QCOMPARE(Respostas().chamadas.constLast().tipo, msgAtencao);
    QCOMPARE(Contar(form), antes);
    QVERIFY(f->isVisible()); // Enter saves, never closes
}

// Names a system row for each form that has them. The user's row is empty where none is compared,
// and the image number is then not looked at.
void TestFrmCadTabelas::linhasDoSistema_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("linha");
    QTest::addColumn<QString>("linhaUsuario");
    QTest::addColumn<int>("imagemUsuario");
    QTest::newRow("categoria") << "TFormCadCategoria"
                               << "BARRAMENTOS DE COBRE"
                               << "CABOS E CONDUTORES" << 8;
    QTest::newRow("país") << "TFormCadPais"
                          << "BRASIL"
                          << "" << 12;
    QTest::newRow("unidade") << "TFormCadUnidadeMedida"
                             << "UN"
                             << "" << 13;
}

// Rows that belong to the system can be selected, but neither edited nor deleted.
void TestFrmCadTabelas::linhasDoSistema()
{
    QFETCH(QString, form);
    QFETCH(QString, linha);
    QFETCH(QString, linhaUsuario);
    QFETCH(int, imagemUsuario);
    auto f = Abrir(form);
    QVERIFY(Selecionar(*f, linha));
    // The hidden column holds "S" for a system row, and the image column shows the system image
    // instead of the form's own.
    QCOMPARE(CelulaTexto(f->NxGridItem, TFormCadGenerico::ColPadrao, -1), QStringLiteral("S"));
    QCOMPARE(CelulaInteiro(f->NxGridItem, TFormCadGenerico::ColImagem, -1), TFormCadGenerico::ImagemSistema);
    if (!linhaUsuario.isEmpty()) {
        const int r = LocalizarLinhaTexto(f->NxGridItem, TFormCadGenerico::ColNomeItem, linhaUsuario);
        QCOMPARE(CelulaInteiro(f->NxGridItem, TFormCadGenerico::ColImagem, r), imagemUsuario);
    }

    // A double click asks to edit the row. The refusal comes before anything is loaded, so the
    // form stays in new mode with an empty name field.
    DuploClique(*f, linha);
    QCOMPARE(Titulos(), QStringList {"Registro do sistema"});
    QCOMPARE(UltimaMensagem(),
             QStringLiteral("Este registro é padrão dos sistema, sendo impossibilitado de ser "
                            "alterado ou excluído."));
    QCOMPARE(f->Modo, mNovo);
    QVERIFY(f->EdtNomeItem->text().isEmpty());

    const int antes = Contar(form);
    // The row is still selected after the refused edit, so the delete applies to it. The record
    // was not cleared, hence the same title twice.
    f->BtnExcluir->click();
    QCOMPARE(Titulos(), (QStringList {"Registro do sistema", "Registro do sistema"}));
    QCOMPARE(Contar(form), antes);
}

// Each row pairs an existing row that may be edited with values that are new and complete, so only
// the missing right can cause the refusal.
void TestFrmCadTabelas::permissoes_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("linha");
    QTest::addColumn<QStringList>("valores");
    QTest::newRow("profissão") << "TFormCadProfissao"
                               << "VENDEDOR" << QStringList {"NOVA"};
    QTest::newRow("banco") << "TFormCadBanco"
                           << "341" << QStringList {"555", "NOVO"};
    QTest::newRow("prazo") << "TFormCadPrazoEntrega"
                           << "20" << QStringList {"25", "25 DIAS"};
    QTest::newRow("cidade") << "TFormCadCidade"
                            << "SANTOS" << QStringList {"NOVA CIDADE"};
}

// Takes away one right at a time on a single open form, so each step starts from the state the one
// before it left.
void TestFrmCadTabelas::permissoes()
{
    QFETCH(QString, form);
    QFETCH(QString, linha);
    QFETCH(QStringList, valores);
    auto f = Abrir(form);
    const int antes = Contar(form);

    // Without the right to insert: refused, nothing written, nothing cleared.
    UsuarioLogado().Permissao = Direitos(false, true, true);
    Digitar(*f, valores);
    f->BtnNovoSalvar->click();
    QCOMPARE(Titulos(), QStringList {"Sem Permissão Acesso"});
    QCOMPARE(UltimaMensagem(), Denegado);
    QCOMPARE(Contar(form), antes);
    // A refusal must not cost the user what was typed.
    QCOMPARE(f->EdtNomeItem->text(), valores.constLast());

    // Without the right to edit: stays new.
    Respostas().Limpar();
    UsuarioLogado().Permissao = Direitos(true, false, true);
    QVERIFY(Selecionar(*f, linha));
    f->BtnEditar->click();
    QCOMPARE(Titulos(), QStringList {"Sem Permissão Acesso"});
    QCOMPARE(f->Modo, mNovo);

    // Without the right to delete, while editing: refused and the edit goes on.
    Respostas().Limpar();
    UsuarioLogado().Permissao = Direitos(true, true, false);
    // The row selected for the refused edit is still selected, so the same click now succeeds.
    f->BtnEditar->click();
    QCOMPARE(f->Modo, mEditar);
    // Remembered so that the refused delete can be shown to leave the loaded name alone.
    const QString editado = f->EdtNomeItem->text();
    f->BtnExcluir->click();
    QCOMPARE(Titulos(), QStringList {"Sem Permissão Acesso"});
    QCOMPARE(f->Modo, mEditar);
    QVERIFY(f->BtnCancelar->isVisible());
    QCOMPARE(f->EdtNomeItem->text(), editado);

    // With it, any answer ends the edit; "Não" keeps the row.
    Respostas().Limpar();
    UsuarioLogado().Permissao = Direitos(true, true, true);
    Respostas().Responder(msgRNao);
    // The edit begun above is still open here. Asking the question ends it even though the answer
    // is "Não".
    f->BtnExcluir->click();
    QCOMPARE(Titulos(), QStringList {"Deletar registro"});
    QCOMPARE(f->Modo, mNovo);
    QVERIFY(!f->BtnCancelar->isVisible());
    QVERIFY(f->EdtNomeItem->text().isEmpty());
    QCOMPARE(Contar(form), antes);
}

// Each row creates one reference to the row being deleted. A form whose table is used in several
// places has a row for each place tested, such as employees and contacts for professions, because
// every table needs its own check.
void TestFrmCadTabelas::vinculados_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("linha");
    QTest::addColumn<QString>("vinculo"); // :ID is the row's ID
    QTest::newRow("profissão de funcionário") << "TFormCadProfissao"
                                              << "ALMOXARIFE"
                                              << "INSERT INTO tb_Funcionario (pessoaID, profissaoID) VALUES (1, :ID)";
    QTest::newRow("profissão de contato") << "TFormCadProfissao"
                                          << "DIRETOR"
                                          << "INSERT INTO tb_ContatoAdicional (pessoaID, profissaoID) VALUES (1, :ID)";
    QTest::newRow("tipo de telefone") << "TFormCadTipoTelefone"
                                      << "FAX"
                                      << "INSERT INTO tb_Telefone_Pessoa (pessoaID, tipoTelefoneID) VALUES (1, :ID)";
    QTest::newRow("banco de conta") << "TFormCadBanco"
                                    << "756"
                                    << "INSERT INTO tb_Conta_Bancaria (pessoaID, bancoID) VALUES (1, :ID)";
    QTest::newRow("categoria de produto") << "TFormCadCategoria"
                                          << "BORNES E TERMINAIS"
                                          << "INSERT INTO tb_Prod_Servico (categoriaID) VALUES (:ID)";
    QTest::newRow("descrição de conta a receber") << "TFormCadDescricaoConta"
                                                  << "OUTRAS RECEITAS"
                                                  << "INSERT INTO tb_Contas_Receber (descricaoID) VALUES (:ID)";
    // No insert is needed here: the state already has cities that refer to it.
    QTest::newRow("estado com cidades") << "TFormCadEstado"
                                        << "AC"
                                        << "";
    QTest::newRow("cidade de endereço") << "TFormCadCidade"
                                        << "SANTOS"
                                        << "INSERT INTO tb_Endereco (cidadeID) VALUES (:ID)";
    QTest::newRow("cidade de bairro") << "TFormCadCidade"
                                      << "GUARUJÁ"
                                      << "INSERT INTO tb_Bairro (cidadeID) VALUES (:ID)";
    QTest::newRow("operadora de telefone da empresa")
        << "TFormCadOperadora"
        << "OI"
        << "INSERT INTO tb_Telefone_Montadora (tipoOperadoraID) VALUES (:ID)";
    QTest::newRow("nacionalidade de pessoa") << "TFormCadNacionalidade"
                                             << "ITALIANA"
                                             << "INSERT INTO tb_Pessoa_Fisica (pessoaID, nacionalidadeID) VALUES "
                                                "(1, :ID)";
    QTest::newRow("prazo de orçamento") << "TFormCadPrazoEntrega"
                                        << "45"
                                        << "INSERT INTO tb_Orcamento (prazoEntregaID) VALUES (:ID)";
    QTest::newRow("forma de pagamento de orçamento") << "TFormCadFormaPagamento"
                                                     << "À VISTA"
                                                     << "INSERT INTO tb_Orcamento (descricaoPagamentoID) VALUES (:ID)";
}

// A row in use is refused with an explanation and stays in the table.
void TestFrmCadTabelas::vinculados()
{
    QFETCH(QString, form);
    QFETCH(QString, linha);
    QFETCH(QString, vinculo);
    if (!vinculo.isEmpty()) {
        Statement st(BDTeste(), vinculo);
        // The statement holds one :ID placeholder, filled with the ID of the row that the test
        // will try to delete.
        st.bind(QStringLiteral("ID"), IDDe(form, linha));
        st.exec();
    }
    auto f = Abrir(form);
    const int antes = Contar(form);
    QVERIFY(Selecionar(*f, linha));
    f->BtnExcluir->click();
    // A single title shows that the reference check comes before the confirmation: the user is not
    // asked about a deletion that cannot happen.
    QCOMPARE(Titulos(), QStringList {"Registrado vinculado"});
    QCOMPARE(UltimaMensagem(),
             QStringLiteral("Desculpe, o registro não pode ser deletado, pois possui vínculos a "
                            "outros registros do sistema."));
    QCOMPARE(Contar(form), antes);
}

// The confirmation may name a row differently from the grid: banks by code and name, states by
// full name, terms by their description, as in "60 DIAS" for 60.
void TestFrmCadTabelas::excluir_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("preparo"); // a row of the user's own, when the seeds have none free
    QTest::addColumn<QString>("linha");
    QTest::addColumn<QString>("nome"); // how the confirmation names it
    QTest::newRow("profissão") << "TFormCadProfissao"
                               << ""
                               << "GERENTE"
                               << "GERENTE";
    QTest::newRow("tipo telefone") << "TFormCadTipoTelefone"
                                   << ""
                                   << "RECADO"
                                   << "RECADO";
    QTest::newRow("banco") << "TFormCadBanco"
                           << ""
                           << "001"
                           << "001 - BANCO DO BRASIL";
    QTest::newRow("categoria") << "TFormCadCategoria"
                               << ""
                               << "ACESSÓRIOS DE MONTAGEM"
                               << "ACESSÓRIOS DE MONTAGEM";
    QTest::newRow("conta") << "TFormCadDescricaoConta"
                           << ""
                           << "FRETE"
                           << "FRETE";
    QTest::newRow("país") << "TFormCadPais"
                          << "INSERT INTO tb_Pais (nomePais) VALUES ('CHILE')"
                          << "CHILE"
                          << "CHILE";
    QTest::newRow("unidade") << "TFormCadUnidadeMedida"
                             << "INSERT INTO tb_Unidade_Medida (siglaUnidade, descricaoUnidade) VALUES ('GL', 'GALÃO')"
                             << "GL"
                             << "GL";
    // A state of its own is inserted because one with cities would be refused, as in vinculados.
    QTest::newRow("estado") << "TFormCadEstado"
                            << "INSERT INTO tb_Estado (paisID, siglaUF, nomeEstado) VALUES (1, 'ZZ', 'NOVO ESTADO')"
                            << "ZZ"
                            << "NOVO ESTADO";
    QTest::newRow("cidade") << "TFormCadCidade"
                            << ""
                            << "ÁGUAS DE SÃO PEDRO"
                            << "ÁGUAS DE SÃO PEDRO";
    QTest::newRow("operadora") << "TFormCadOperadora"
                               << ""
                               << "EMBRATEL"
                               << "EMBRATEL";
    QTest::newRow("nacionalidade") << "TFormCadNacionalidade"
                                   << ""
                                   << "CHINESA"
                                   << "CHINESA";
    QTest::newRow("prazo") << "TFormCadPrazoEntrega"
                           << ""
                           << "60"
                           << "60 DIAS";
    QTest::newRow("forma pagamento") << "TFormCadFormaPagamento"
                                     << ""
                                     << "CARTÃO DE CRÉDITO"
                                     << "CARTÃO DE CRÉDITO";
}

// An unreferenced row goes after the confirmation; every reference check runs without error.
void TestFrmCadTabelas::excluir()
{
    QFETCH(QString, form);
    QFETCH(QString, preparo);
    QFETCH(QString, linha);
    QFETCH(QString, nome);
    // The prepared row must be in the table before the form opens and loads its rows.
    if (!preparo.isEmpty())
        BDTeste().exec(preparo);
    auto f = Abrir(form);
    const int antes = Contar(form);
    // Looked up before the deletion; afterwards the text would find nothing.
    const int id = IDDe(form, linha);
    QVERIFY(Selecionar(*f, linha));
    Respostas().Responder(msgRSim);
    f->BtnExcluir->click();
    // The question comes first and the success message after it, with nothing in between.
    QCOMPARE(Titulos(), (QStringList {"Deletar registro", "Sucesso"}));
    QCOMPARE(Respostas().chamadas.constFirst().mensagem,
             QStringLiteral("Tem certeza que deseja deletar o registro %1?").arg(nome));
    QCOMPARE(Respostas().chamadas.constFirst().tipo, msgInterrogacao);
    QCOMPARE(UltimaMensagem(), QStringLiteral("O registro foi deletado com sucesso."));
    QCOMPARE(Contar(form), antes - 1);
    // The count alone would also be right if another row had been deleted, so this checks the row
    // itself.
    QCOMPARE(ContarLinhas(Tabelas().value(form).nome, QStringLiteral("ID = %1").arg(id)), 0);
    // -1 means that the ID is no longer in the grid, which has to follow the table without the
    // form being reopened.
    QCOMPARE(LocalizarLinhaInteiro(f->NxGridItem, TFormCadGenerico::ColID, id), -1);
    QCOMPARE(f->LblTotal->text(), Total(f->NxGridItem->rowCount()));
}

// IDs handed to the form as in use block a deletion just like a reference in the database, with
// the same message. This serves rows that a caller uses before they are stored.
void TestFrmCadTabelas::itensIDAdicionais()
{
    const int id = IDDe("TFormCadBanco", "104");
    auto f = Abrir("TFormCadBanco");
    // The matching ID comes second, so looking at only the first entry of the list would miss it.
    f->ItensIDAdicionais = QStringList {"999", QString::number(id)};
    QVERIFY(Selecionar(*f, "104"));
    f->BtnExcluir->click();
    QCOMPARE(Titulos(), QStringList {"Registrado vinculado"});
    QCOMPARE(ContarLinhas("tb_Banco", QStringLiteral("ID = %1").arg(id)), 1);
}

// Delete and edit both act on the selected grid row and refuse when there is none.
void TestFrmCadTabelas::excluirSemSelecao()
{
    auto f = Abrir("TFormCadOperadora");
    QVERIFY(Selecionar(*f, "VIVO"));
    f->BtnEditar->click();
    QCOMPARE(f->Modo, mEditar);
    // The edit is still open and its row still known to the form, but delete must go by the
    // selection and not by that row.
    f->NxGridItem->clearSelection();
    f->BtnExcluir->click();
    QCOMPARE(Titulos(), QStringList {"Registro não selecionado"});
    QCOMPARE(UltimaMensagem(), QStringLiteral("Defina um registro."));
    // Asking to delete ends the edit even though no row was selected, as the cancelled deletion in
    // permissoes does.
    QCOMPARE(f->Modo, mNovo);
    QVERIFY(f->EdtNomeItem->text().isEmpty());
    QVERIFY(!f->BtnCancelar->isVisible());

    Respostas().Limpar();
    // The selection is still empty, so edit is refused in the same way and the form stays in new
    // mode.
    f->BtnEditar->click();
    QCOMPARE(Titulos(), QStringList {"Registro não selecionado"});
    QCOMPARE(f->Modo, mNovo);
}

// Follows one bank through a refused edit, an accepted edit and a new bank, to show that the
// duplicate check treats the edited row correctly at each stage.
void TestFrmCadTabelas::bancoEditadoContinuaRecusandoCodigo()
{
    auto f = Abrir("TFormCadBanco");
    QVERIFY(Selecionar(*f, "033"));
    f->BtnEditar->click();
    auto *codigo = f->findChild<QLineEdit *>("EdtCodigoBanco");
    QCOMPARE(codigo->text(), QStringLiteral("033"));
    QCOMPARE(f->EdtNomeItem->text(), QStringLiteral("SANTANDER"));
    // Editing starts in the first editor, here the code and not the name. focusWidget() works even
    // if the window is not active.
    QCOMPARE(f->focusWidget(), codigo);
    f->grab().save(PastaSaidaTestes() + QStringLiteral("/frmCad_TFormCadBanco_edicao.png"));
    // Another bank's code while editing is a duplicate.
    Digitar(*f, {"237", "SANTANDER"});
    // Code 237 belongs to another bank, while the name is the bank's own; the refusal leaves the
    // edit open.
    f->BtnNovoSalvar->click();
    QCOMPARE(Titulos(), QStringList {"Registro existente"});
    QCOMPARE(f->Modo, mEditar);
    // The edit saved, the edited bank's own code still refuses a new bank.
    Digitar(*f, {"033", "SANTANDER BRASIL"});
    f->BtnNovoSalvar->click();
    QCOMPARE(UltimaMensagem(), QStringLiteral("O registro foi editado com sucesso."));
    // The code stayed and the name changed, on one row.
    QCOMPARE(ContarLinhas("tb_Banco", "codigoBanco = '033' AND nomeBanco = 'SANTANDER BRASIL'"), 1);
    Respostas().Limpar();
    // The successful save put the form back into new mode, so this is an insert. The code of the
    // row edited a moment ago must no longer be exempt from the check.
    Digitar(*f, {"033", "OUTRO"});
    f->BtnNovoSalvar->click();
    QCOMPARE(Titulos(), QStringList {"Registro existente"});
}

// Covers the parent country of a state: which rows are listed, what a new state is stored under,
// and how far the abbreviation has to be unique.
void TestFrmCadTabelas::estadosPorPais()
{
    // The ID is given explicitly so that the same number can be passed to Abrir, and the row must
    // exist before states are saved under it.
    BDTeste().exec("INSERT INTO tb_Pais (ID, nomePais) VALUES (50, 'URUGUAI')");
    auto f = Abrir("TFormCadEstado", 50);
    QCOMPARE(f->NxGridItem->rowCount(), 0);
    // A sigla of another country's state is refused all the same.
    Digitar(*f, {"SP", "SAN PEDRO"});
    f->BtnNovoSalvar->click();
    // The grid is empty, yet SP is refused because the check covers the states of all countries.
    // City names, in contrast, may repeat in another state.
    QCOMPARE(Titulos(), QStringList {"Registro existente"});
    Respostas().Limpar();
    Digitar(*f, {"MO", "MONTEVIDÉU"});
    f->BtnNovoSalvar->click();
    QCOMPARE(Titulos(), QStringList {"Sucesso"});
    // The form supplies the country itself; the user typed only the abbreviation and the name.
    QCOMPARE(ContarLinhas("tb_Estado", "paisID = 50 AND siglaUF = 'MO' AND nomeEstado_NAOACENTO = 'MONTEVIDEU'"), 1);
    // Renamed, it stays under its country.
    Respostas().Limpar();
    QVERIFY(Selecionar(*f, "MO"));
    f->BtnEditar->click();
    // The abbreviation is the row's own and stays the same, which must not count as a duplicate.
    Digitar(*f, {"MO", "MONTEVIDEO"});
    f->BtnNovoSalvar->click();
    QCOMPARE(Titulos(), QStringList {"Sucesso"});
    QCOMPARE(ContarLinhas("tb_Estado", "paisID = 50 AND nomeEstado = 'MONTEVIDEO'"), 1);
    QCOMPARE(f->NxGridItem->rowCount(), 1);
}

// Takes the total through its three wordings. A country without states is the way to start from
// zero, as the tables themselves come with rows.
void TestFrmCadTabelas::totalItens()
{
    BDTeste().exec("INSERT INTO tb_Pais (ID, nomePais) VALUES (60, 'PERU')");
    auto f = Abrir("TFormCadEstado", 60);
    QCOMPARE(f->LblTotal->text(), QStringLiteral("Total: 0 Nenhum"));
    Digitar(*f, {"LI", "LIMA"});
    f->BtnNovoSalvar->click();
    QCOMPARE(f->LblTotal->text(), QStringLiteral("Total: 1 item"));
    Digitar(*f, {"CU", "CUSCO"});
    f->BtnNovoSalvar->click();
    QCOMPARE(f->LblTotal->text(), QStringLiteral("Total: 2 itens"));
}

// The expected topics are a list, so a second request from the same click would fail the
// comparison.
void TestFrmCadTabelas::escEAjuda_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QList<int>>("pedidas");
    QTest::newRow("banco") << "TFormCadBanco" << QList<int> {121};
    QTest::newRow("cidade") << "TFormCadCidade" << QList<int> {123};
    QTest::newRow("nacionalidade") << "TFormCadNacionalidade" << QList<int> {120};
}

// Asks for help and then leaves with Esc.
void TestFrmCadTabelas::escEAjuda()
{
    QFETCH(QString, form);
    QFETCH(QList<int>, pedidas);
    auto f = Abrir(form);
    f->BtnAjuda->click();
    QCOMPARE(AjudasPedidas(), pedidas);
    QTest::keyClick(f.get(), Qt::Key_Escape);
    QVERIFY(!f->isVisible());
    // Nothing was typed, so leaving must not raise any question.
    QVERIFY(Respostas().chamadas.isEmpty());
}

// A write the database refuses is told, and what the user typed stays for another try.
void TestFrmCadTabelas::falhaDoBancoMantemDigitado()
{
    // The triggers make SQLite abort every insert, update and delete on this table, with the text
    // 'falha' as the reason. Only writes fail, so the form still loads, selects and runs its
    // duplicate and reference checks as usual.
    BDTeste().exec(
        "CREATE TRIGGER tr_falha_ins BEFORE INSERT ON tb_Profissao BEGIN SELECT RAISE(ABORT, 'falha'); END;"
        "CREATE TRIGGER tr_falha_upd BEFORE UPDATE ON tb_Profissao BEGIN SELECT RAISE(ABORT, 'falha'); END;"
        "CREATE TRIGGER tr_falha_del BEFORE DELETE ON tb_Profissao BEGIN SELECT RAISE(ABORT, 'falha'); END;");
    auto f = Abrir("TFormCadProfissao");
    const int antes = Contar("TFormCadProfissao");
    Digitar(*f, {"SOLDADOR"});
    f->BtnNovoSalvar->click();
    QCOMPARE(Titulos(), QStringList {"Erro"});
    // The engine's refusal is told as the reason.
    QVERIFY(UltimaMensagem().startsWith(QStringLiteral("Ocorreu um erro ao incluir o registro.\n\nMotivo: ")));
    // The reason has to come from the engine: the word exists only in the triggers.
    QVERIFY(UltimaMensagem().contains(QStringLiteral("falha")));
    QCOMPARE(Respostas().chamadas.constLast().tipo, msgErro);
    QCOMPARE(f->EdtNomeItem->text(), QStringLiteral("SOLDADOR"));
    // The failed insert leaves the form in new mode with the name still there, so saving again is
    // a plain retry.
    QCOMPARE(f->Modo, mNovo);

    Respostas().Limpar();
    QVERIFY(Selecionar(*f, "GERENTE"));
    f->BtnEditar->click();
    // The new name is free, so the duplicate check lets it through and the failure comes from the
    // UPDATE.
    Digitar(*f, {"GERENTE GERAL"});
    f->BtnNovoSalvar->click();
    QCOMPARE(Titulos(), QStringList {"Erro"});
    // The engine's refusal is told as the reason.
    QVERIFY(UltimaMensagem().startsWith(QStringLiteral("Ocorreu um erro ao editar o registro.\n\nMotivo: ")));
    QVERIFY(UltimaMensagem().contains(QStringLiteral("falha")));
    // Leaving edit mode here would turn a retry into an insert.
    QCOMPARE(f->Modo, mEditar);
    QVERIFY(f->BtnCancelar->isVisible());
    QCOMPARE(f->EdtNomeItem->text(), QStringLiteral("GERENTE GERAL"));

    Respostas().Limpar();
    // Cancel drops the typed name and writes nothing.
    f->BtnCancelar->click();
    QCOMPARE(f->Modo, mNovo);
    QVERIFY(f->EdtNomeItem->text().isEmpty());
    // The row is found under its old name, so the failed update did not reach the grid either.
    QVERIFY(Selecionar(*f, "GERENTE"));
    Respostas().Responder(msgRSim);
    f->BtnExcluir->click();
    // The question is asked as usual, and only the confirmed deletion meets the trigger.
    QCOMPARE(Titulos(), (QStringList {"Deletar registro", "Erro"}));
    // The engine's refusal is told as the reason.
    QVERIFY(UltimaMensagem().startsWith(QStringLiteral("Ocorreu um erro ao deletar o registro.\n\nMotivo: ")));
    QVERIFY(UltimaMensagem().contains(QStringLiteral("falha")));
    // The count was taken before the failed insert, so it covers all three refused writes.
    QCOMPARE(Contar("TFormCadProfissao"), antes);
    QVERIFY(LocalizarLinhaTexto(f->NxGridItem, TFormCadGenerico::ColNomeItem, "GERENTE") >= 0);
}

// Quotes and wildcards in a typed name are plain characters to the duplicate checks.
void TestFrmCadTabelas::aspasEPorcentoNosNomes()
{
    auto f = Abrir("TFormCadBanco");
    // This first bank is saved. The second repeats its name under another code and is refused,
    // which shows that the apostrophe and the percent sign still match themselves.
    Digitar(*f, {"901", "BANCO D'ÁGUA 50%"});
    f->BtnNovoSalvar->click();
    Digitar(*f, {"902", "BANCO D'ÁGUA 50%"});
    f->BtnNovoSalvar->click();
    // Read as a LIKE pattern, 5_% would match 50%: the underscore takes the 0 and the percent sign
    // takes the rest. The bank is saved only if the name is compared literally.
    Digitar(*f, {"903", "BANCO D'ÁGUA 5_%"});
    f->BtnNovoSalvar->click();
    // The record is not cleared between the saves, so the list holds one title for each of the
    // three.
    QCOMPARE(Titulos(), (QStringList {"Sucesso", "Registro existente", "Sucesso"}));
    // Here the final % is meant as a wildcard and the doubled quote is a single apostrophe, so
    // banks 901 and 903 are counted.
    QCOMPARE(ContarLinhas("tb_Banco", "nomeBanco LIKE 'BANCO D''ÁGUA%'"), 2);
}

TAVOLITE_TEST_MAIN(TestFrmCadTabelas)
#include "tst_frmcadtabelas.moc"
