#include "registries/uImportacaoProdutos.h"

#include "core/uErros.h"
#include "core/uFuncoes.h"
#include "core/uFuncoesSistema.h"
#include "core/uKVFileCSV.h"
#include "core/uKVSystemLog.h"
#include "core/uLog.h"
#include "core/uLoginAcesso.h"
#include "core/uRelogio.h"
#include "core/uTransacaoSQL.h"
#include "platform/Database.h"
#include "registries/uCategoria.h"
#include "registries/uFabricante.h"
#include "registries/uFornecedor.h"
#include "registries/uImagemProduto.h"
#include "registries/uProduto.h"
#include "registries/uUnidadeMedidas.h"

#include <QFileInfo>
#include <limits>
#include <stdexcept>
#include <type_traits>

namespace {

enum TColuna {
    ColCodigo,
    ColProduto,
    ColUnidade,
    ColSiglaUnidade,
    ColCategoria,
    ColValorCompra,
    ColValor,
    ColFabricante,
    ColFabricanteTipo,
    ColFornecedor,
    ColFornecedorTipo,
    ColAltura,
    ColLargura,
    ColProfundidade,
    ColAmperagem,
    ColUsarAltura,
    ColTags,
    QtdeColunas
};

Database &BD()
{
    return Database::named(QStringLiteral("BD"));
}

// Code and names as the duplicate test compares them.
QString Normalizar(const QString &texto)
{
    return RemoverAcentos(texto.trimmed()).toUpper();
}

void Sucesso(TSytemLog &log, const QString &texto)
{
    log.AddSubJob(texto, mSuccess, stChecked);
}

void Falha(TSytemLog &log, const QString &texto)
{
    log.AddSubJob(texto, mError, stFailed);
}

// A whole step of one line: title, one result line, end.
void Passo(TSytemLog &log, const QString &titulo, const std::function<void()> &corpo)
{
    log.StartJob();
    log.Job(titulo);
    corpo();
    log.EndJob();
}

void Resumo(TSytemLog &log, const TResumoImportacao &r)
{
    log.AddHorizontalRuler();
    Passo(log, QStringLiteral("RESUMO DAS OPERAÇÕES"), [&] {
        log.AddSubJob(QStringLiteral("Total de Produtos: %1").arg(r.Total), mDefault, sItem);
        log.AddSubJob(QStringLiteral("Arquivos Importados: %1").arg(r.Importados), mDefault, sItem);
        log.AddSubJob(QStringLiteral("Arquivos Atualizados: %1").arg(r.Atualizados), mDefault, sItem);
        log.AddSubJob(QStringLiteral("Erros Importados / Atualizados: %1").arg(r.Erros), mDefault, sItem);
    });
    log.LastScroll();
}

} // namespace

const QStringList &ColunasImportacaoProdutos()
{
    static const QStringList colunas {QStringLiteral("CODIGO"),
                                      QStringLiteral("PRODUTO"),
                                      QStringLiteral("UNIDADE"),
                                      QStringLiteral("SIGLA_UNIDADE"),
                                      QStringLiteral("CATEGORIA"),
                                      QStringLiteral("VALOR_COMPRA"),
                                      QStringLiteral("VALOR"),
                                      QStringLiteral("FABRICANTE"),
                                      QStringLiteral("FABRICANTE_TIPO"),
                                      QStringLiteral("FORNECEDOR"),
                                      QStringLiteral("FORNECEDOR_TIPO"),
                                      QStringLiteral("ALTURA"),
                                      QStringLiteral("LARGURA"),
                                      QStringLiteral("PROFUNDIDADE"),
                                      QStringLiteral("AMPERAGEM"),
                                      QStringLiteral("USAR_ALTURA"),
                                      QStringLiteral("TAGS")};
    return colunas;
}

bool LerNumeroPlanilha(const QString &texto, double &valor)
{
    QString s;
    for (QChar c : texto)
        if (c.isDigit() || c == u',' || c == u'.')
            s += c;
    valor = 0;
    if (!std::any_of(s.cbegin(), s.cend(), [](QChar c) { return c.isDigit(); }))
        return true;
    const qsizetype virgulas = s.count(u','), pontos = s.count(u'.');
    QChar decimal;
    if (virgulas > 0 && pontos > 0) {
        // The last one is the decimal separator and may appear once.
        decimal = s.lastIndexOf(u',') > s.lastIndexOf(u'.') ? QChar(u',') : QChar(u'.');
        if (s.count(decimal) > 1)
            return false;
        s.remove(decimal == u',' ? u'.' : u',');
    } else if (virgulas > 1) {
        return false;
    } else if (virgulas == 1) {
        decimal = u',';
    } else if (pontos > 0) {
        // Groups of three digits after every dot: thousands ("1.234", "1.234.567").
        const QStringList grupos = s.split(u'.');
        bool milhares = !grupos.first().isEmpty();
        for (qsizetype i = 1; i < grupos.size(); ++i)
            milhares = milhares && grupos.at(i).size() == 3;
        if (milhares)
            s.remove(u'.');
        else if (pontos > 1)
            return false;
        else
            decimal = u'.';
    }
    if (!decimal.isNull())
        s.replace(decimal, u'.');
    bool ok = false;
    valor = s.toDouble(&ok);
    return ok;
}

// ---- search index ----------------------------------------------------------------------

namespace {

// The trigram index of names and tags is kept by a trigger per inserted row, and every insert
// that fires it makes the index write a segment of its own: an import of thousands of products
// would spend most of its time there. Inside the run's transaction the trigger is set aside and
// the new rows are indexed in one statement at the end; a rollback brings the trigger back.
class TIndiceEmLote
{
public:
    void Suspender()
    {
        Database &db = BD();
        {
            Statement gatilho(db, QStringLiteral("SELECT sql FROM sqlite_master WHERE type = :TIPO AND name = :NOME"));
            gatilho.bind(QStringLiteral("TIPO"), QStringLiteral("trigger")).bind(QStringLiteral("NOME"), Gatilho);
            if (!gatilho.next())
                return;
            FSql = gatilho.cell(0).toText();
            Statement ultimo(db, QStringLiteral("SELECT COALESCE(MAX(ID), 0) FROM tb_Prod_Servico"));
            ultimo.next();
            FUltimoID = ultimo.cell(0).toInt();
        }
        db.exec(QStringLiteral("DROP TRIGGER ") + Gatilho);
    }
    void Concluir()
    {
        if (FSql.isEmpty())
            return;
        Database &db = BD();
        Statement st(db,
                     QStringLiteral("INSERT INTO tb_Prod_Servico_Busca (rowid, nomeItem_NAOACENTO, tags)"
                                    " SELECT ID, nomeItem_NAOACENTO, tags FROM tb_Prod_Servico WHERE ID > :ID"));
        st.bind(QStringLiteral("ID"), FUltimoID);
        st.exec();
        st.reset();
        db.exec(FSql);
        FSql.clear();
    }

private:
    const QString Gatilho = QStringLiteral("tr_Prod_Servico_Busca_Inclusao");
    QString FSql;
    qint64 FUltimoID = 0;
};

// A savepoint per line keeps the pages it changes in a sub-journal, a temporary file by default:
// thousands of small writes. For the run the connection keeps its temporary data in memory (a
// line changes a few pages, so it stays small).
class TTemporariosEmMemoria
{
public:
    TTemporariosEmMemoria()
    {
        try {
            Statement st(BD(), QStringLiteral("PRAGMA temp_store"));
            if (st.next())
                FAnterior = int(st.cell(0).toInt());
            st.reset();
            BD().exec(QStringLiteral("PRAGMA temp_store = MEMORY"));
        } catch (const std::exception &e) {
            FAnterior = -1; // inside another transaction it cannot change: the run is only slower
            qCDebug(lcRegistries).noquote() << "temp_store:" << CausaErro(e);
        }
    }
    ~TTemporariosEmMemoria()
    {
        if (FAnterior < 0)
            return;
        try {
            BD().exec(QStringLiteral("PRAGMA temp_store = %1").arg(FAnterior));
        } catch (const std::exception &e) {
            qCWarning(lcRegistries).noquote() << "temp_store:" << CausaErro(e);
        }
    }
    TTemporariosEmMemoria(const TTemporariosEmMemoria &) = delete;
    TTemporariosEmMemoria &operator=(const TTemporariosEmMemoria &) = delete;

private:
    int FAnterior = -1;
};

} // namespace

// ---- TProdMem --------------------------------------------------------------------------

quint64 TProdMem::Chave(const QString &codigo, const QString &fabricante, const QString &forn)
{
    const QString texto = Normalizar(codigo) + QChar(0x1F) + Normalizar(fabricante) + QChar(0x1F) + Normalizar(forn);
    return qHash(texto, size_t(0x5456'4C54));
}

void TProdMem::Carregar()
{
    ItensProd.clear();
    Statement st(
        BD(),
        QStringLiteral("SELECT PROD.ID, PROD.codigo, FAB.nome, FORN.nome FROM tb_Prod_Servico PROD"
                       " LEFT JOIN tb_Pessoa FAB ON FAB.ID = PROD.fabricanteID"
                       " LEFT JOIN tb_Pessoa FORN ON FORN.ID = PROD.fornecedorID WHERE PROD.tipoItem = :TIPO"));
    st.bind(QStringLiteral("TIPO"), QStringLiteral("P"));
    while (st.next())
        ItensProd.insert(Chave(st.cell(1).toText(), st.cell(2).toText(), st.cell(3).toText()), int(st.cell(0).toInt()));
}

void TProdMem::Adicionar(int ID, const QString &Codigo, const QString &Fabricante, const QString &Fornecedor)
{
    ItensProd.insert(Chave(Codigo, Fabricante, Fornecedor), ID);
}

bool TProdMem::ExisteProdItem()
{
    IDUpdate.clear();
    const quint64 chave = Chave(ProdCodigo, ProdFabricante, ProFornecedor);
    auto it = ItensProd.constFind(chave);
    if (it == ItensProd.cend())
        return false;
    // Digests may collide: the row decides.
    Statement st(BD(),
                 QStringLiteral("SELECT PROD.codigo, FAB.nome, FORN.nome FROM tb_Prod_Servico PROD"
                                " LEFT JOIN tb_Pessoa FAB ON FAB.ID = PROD.fabricanteID"
                                " LEFT JOIN tb_Pessoa FORN ON FORN.ID = PROD.fornecedorID WHERE PROD.ID = :ID"),
                 Statement::Reuse);
    const QString codigo = Normalizar(ProdCodigo), fab = Normalizar(ProdFabricante), forn = Normalizar(ProFornecedor);
    for (; it != ItensProd.cend() && it.key() == chave; ++it) {
        st.reset();
        st.bindInt(1, it.value());
        if (st.next() && Normalizar(st.cell(0).toText()) == codigo && Normalizar(st.cell(1).toText()) == fab
            && Normalizar(st.cell(2).toText()) == forn)
            IDUpdate.append(it.value());
    }
    return !IDUpdate.isEmpty();
}

int TProdMem::Atualizar(double Valor, double CompraValor)
{
    Database &db = BD();
    Statement st(db, QStringLiteral("UPDATE tb_Prod_Servico SET valor = :VALOR, precoCompra = :COMPRA WHERE ID = :ID"),
                 Statement::Reuse);
    int alterados = 0;
    for (int id : std::as_const(IDUpdate)) {
        st.reset();
        st.bind(QStringLiteral("VALOR"), Valor)
            .bind(QStringLiteral("COMPRA"), CompraValor)
            .bind(QStringLiteral("ID"), id);
        st.exec();
        alterados += db.changes();
    }
    return alterados;
}

// ---- lookups ---------------------------------------------------------------------------

namespace {

// The ID of the row whose column holds the value, or of the item saved when there is none.
template<class T> int ObterOuCriar(T &item, const QString &coluna, const QString &valor, const QString &oQue)
{
    try {
        const int id = item.ExisteItemID(coluna, valor, 0);
        if (id > 0)
            return id;
        return item.Salvar(false) ? item.ID : -1;
    } catch (const std::exception &e) {
        RegistrarFalha(lcRegistries(), QStringLiteral("%1 \"%2\"").arg(oQue, valor), CausaErro(e));
        return -1;
    }
}

} // namespace

int TImportacaoProdutos::ObterCategoriaID(const QString &Descricao)
{
    TCategoria c;
    c.DescricaoCategoria = Descricao.trimmed().toUpper();
    return ObterOuCriar(c, QStringLiteral("descricaoCategoria"), c.DescricaoCategoria, QStringLiteral("Categoria"));
}

// The abbreviation is only used for a new unit.
int TImportacaoProdutos::ObterUnidadeMedidaID(const QString &Descricao, const QString &Sigla)
{
    TUnidadeMedida u;
    u.Descricao = Descricao.trimmed().toUpper();
    u.Sigla = Sigla.trimmed().toUpper();
    return ObterOuCriar(u, QStringLiteral("descricaoUnidade"), u.Descricao, QStringLiteral("Unidade de medida"));
}

int TImportacaoProdutos::ObterFabricanteID(const QString &Nome, const QString &TipoPessoa)
{
    return ObterPapelID(Nome, TipoPessoa, true);
}

int TImportacaoProdutos::ObterFornecedorID(const QString &Nome, const QString &TipoPessoa)
{
    return ObterPapelID(Nome, TipoPessoa, false);
}

void TImportacaoProdutos::CarregarPessoas()
{
    FPessoas.clear();
    Statement st(BD(), QStringLiteral("SELECT ID, nome_NAOACENTO, tipoPessoa FROM tb_Pessoa ORDER BY ID"));
    while (st.next())
        FPessoas[Normalizar(st.cell(1).toText())].append({int(st.cell(0).toInt()), st.cell(2).toText()});
    FPessoasLidas = true;
}

namespace {

// A new person in a role, shown in the phone book; its ID, or -1 when it was not saved.
template<class T> int NovaPessoa(const QString &nome)
{
    T p;
    p.Nome = nome;
    if constexpr (std::is_base_of_v<TPessoaJuridica, T>)
        p.NomeFantasia = nome;
    p.DataCadastro = Hoje();
    p.FuncRespID = UsuarioLogado().FuncID;
    p.MostrarAgenda = true;
    return p.Salvar(false) ? p.ID : -1;
}

} // namespace

// The person of that accent-free name (and kind, when given) gets the role; without one a new
// person is made in the role, a legal person for "PJ" and a natural one otherwise.
int TImportacaoProdutos::ObterPapelID(const QString &nome, const QString &tipo, bool fabricante)
{
    const TTipoCad papel = fabricante ? caFabricante : caFornecedor;
    const QString n = nome.trimmed().toUpper();
    // A kind other than "PF" or "PJ" names none: any person of the name serves.
    QString t = tipo.trimmed().toUpper();
    if (t != QLatin1String("PF") && t != QLatin1String("PJ"))
        t.clear();
    try {
        if (!FPessoasLidas)
            CarregarPessoas();
        int achada = -1;
        for (const auto &[id, tipoPessoa] : FPessoas.value(Normalizar(n))) {
            if (!t.isEmpty() && tipoPessoa != t)
                continue;
            if (achada < 0)
                achada = id;
            // A person already in the role comes first.
            if (TPessoa::VinculadoComo(id, papel)) {
                achada = id;
                break;
            }
        }
        if (achada > 0)
            return TPessoa::AdicionarComo(achada, papel) ? achada : -1;

        const bool pj = t == QLatin1String("PJ");
        const int id = pj ? (fabricante ? NovaPessoa<TFabricantePJ>(n) : NovaPessoa<TFornecedorPJ>(n))
                          : (fabricante ? NovaPessoa<TFabricantePF>(n) : NovaPessoa<TFornecedorPF>(n));
        if (id < 1)
            return -1;
        FUltimaPessoa = qMax<qint64>(FUltimaPessoa, id);
        FPessoas[Normalizar(n)].append({id, pj ? QStringLiteral("PJ") : QStringLiteral("PF")});
        return id;
    } catch (const std::exception &e) {
        RegistrarFalha(lcRegistries(), QStringLiteral("%1 \"%2\"").arg(fabricante ? "Fabricante" : "Fornecedor", nome),
                       CausaErro(e));
        return -1;
    }
}

// ---- the run ---------------------------------------------------------------------------

struct TImportacaoProdutos::Linha
{
    int Numero = 0; // in the file, the header being 1
    QString Valores[QtdeColunas];
    const QString &operator[](TColuna c) const { return Valores[c]; }
};

TResumoImportacao TImportacaoProdutos::Executar(const QString &Arquivo, TSytemLog &Log)
{
    TResumoImportacao r;
    CatID.clear();
    UnID.clear();
    FabID.clear();
    FornID.clear();
    FPessoas.clear();
    FPessoasLidas = false;
    FUltimoProduto = 0;
    FUltimaPessoa = 0;

    if (!VerificarArquivo(Arquivo, Log))
        return r;

    std::unique_ptr<TFileCSV> csv;
    bool valido = false;
    Passo(Log, QStringLiteral("VALIDANDO ESTRUTURA RODAPÉ ARQUIVO CSV"), [&] {
        Log.AddSubJob(QStringLiteral("Processando .. Aguarde"), mWarning, stProcess);
        try {
            csv = std::make_unique<TFileCSV>(Arquivo);
        } catch (const std::exception &e) {
            RegistrarFalha(lcRegistries(), QStringLiteral("Importação de produtos"), CausaErro(e));
            Falha(Log, CausaErro(e));
            return;
        }
        csv->Delimiter = Delimitador;
        csv->HeaderFields = ColunasImportacaoProdutos();
        csv->FormattingAll = tfUppercase;
        csv->RemoveSpace = true;
        valido = csv->ValidHeaderFields();
        if (valido)
            Sucesso(Log, QStringLiteral("Estrutura rodapé validada com sucesso ... OK"));
        else
            Falha(Log,
                  QStringLiteral("Estrutura rodapé incompatível. Verifique o seu arquivo CSV e se o delimitador "
                                 "utilizado está correto"));
    });
    if (!valido && csv)
        r.Total = csv->CountItems();
    if (!valido || !ValidarObrigatorios(*csv, Log, r)) {
        Resumo(Log, r);
        return r;
    }

    TResumoImportacao parcial = r;
    const TTemporariosEmMemoria temporarios;
    const bool gravado = ExecutarEmTransacao(QStringLiteral("Importação de produtos"), lcRegistries(), [&] {
        Analisar(*csv, Log);
        TIndiceEmLote indice;
        indice.Suspender();
        Importar(*csv, Log, parcial);
        indice.Concluir();
        // The counters the forms read the next identifiers from, once for the whole run.
        if (FUltimoProduto > 0 && !AtualizarGeradorID(QStringLiteral("tb_Produto"), FUltimoProduto))
            throw std::runtime_error(UltimaFalha().toStdString());
        if (FUltimaPessoa > 0 && !AtualizarGeradorID(QStringLiteral("tb_Pessoa"), FUltimaPessoa))
            throw std::runtime_error(UltimaFalha().toStdString());
    });
    if (gravado) {
        r = parcial;
    } else {
        Passo(Log, QStringLiteral("GRAVANDO IMPORTAÇÃO"), [&] {
            Falha(Log, QStringLiteral("Erro na gravação da importação, nenhum produto foi gravado: ") + UltimaFalha());
        });
        r.Erros = parcial.Erros + 1;
    }
    Resumo(Log, r);
    return r;
}

bool TImportacaoProdutos::VerificarArquivo(const QString &arquivo, TSytemLog &log)
{
    bool existe = false, livre = false;
    Passo(log, QStringLiteral("VERIFICANDO ARQUIVO"), [&] {
        existe = !arquivo.isEmpty() && QFileInfo(arquivo).isFile();
        if (existe)
            Sucesso(log, QStringLiteral("Arquivo CSV existente ... OK"));
        else
            Falha(log, QStringLiteral("Arquivo CSV inexistente"));
    });
    if (!existe)
        return false;
    Passo(log, QStringLiteral("VERIFICANDO DISPONIBILIDADE DE USO"), [&] {
        livre = !ArquivoEmUso(arquivo);
        if (livre)
            Sucesso(log, QStringLiteral("Arquivo CSV disponível .. OK"));
        else
            Falha(log,
                  QStringLiteral("Arquivo CSV está em uso por outro programa. Para prosseguir, deverá fechar este "
                                 "arquivo"));
    });
    return livre;
}

// Every complete line has its required values before anything is written. Lines shorter than
// the 17 columns are errors of their own, counted by the import pass.
bool TImportacaoProdutos::ValidarObrigatorios(TFileCSV &csv, TSytemLog &log, TResumoImportacao &r)
{
    static const TColuna obrigatorias[] = {ColUnidade, ColSiglaUnidade, ColCategoria, ColCodigo, ColProduto};
    int pendente = 0, total = 0;
    for (bool ok = csv.Primeiro(); ok && pendente == 0; ok = csv.Proximo()) {
        ++total;
        if (csv.QtdeCampos() < QtdeColunas)
            continue;
        for (TColuna c : obrigatorias)
            if (csv.GetFieldIndex(c).isEmpty())
                pendente = csv.Linha();
    }
    const QString erro = csv.Erro();
    r.Total = pendente > 0 ? csv.CountItems() : total;
    Passo(log, QStringLiteral("VERIFICANDO ITENS OBRIGATÓRIOS"), [&] {
        if (pendente > 0)
            Falha(log,
                  QStringLiteral("Existem pendência com itens obrigatórios não preenchidos, como: UNIDADE, "
                                 "SIGLA_UNIDADE, CATEGORIA, CODIGO ou PRODUTO na linha ")
                      + QString::number(pendente));
        else if (!erro.isEmpty())
            Falha(log, QStringLiteral("Erro na leitura do arquivo CSV: ") + erro);
        else
            Sucesso(log, QStringLiteral("Itens obrigatórios preenchidos ... OK"));
    });
    return pendente == 0 && erro.isEmpty();
}

// Each category, unit, manufacturer and supplier of the file found or created once; a failed
// one is tried again on its next line.
void TImportacaoProdutos::Analisar(TFileCSV &csv, TSytemLog &log)
{
    const auto obter = [&log](QHash<QString, int> &cache, const QString &chave, const QString &titulo,
                              const QString &erro, const QString &sucesso, const std::function<int()> &buscar) {
        if (cache.contains(chave))
            return;
        Passo(log, titulo, [&] {
            const int id = buscar();
            if (id < 0) {
                Falha(log, erro);
            } else {
                cache.insert(chave, id);
                Sucesso(log, sucesso);
            }
        });
    };
    for (bool ok = csv.Primeiro(); ok; ok = csv.Proximo()) {
        if (csv.QtdeCampos() < QtdeColunas)
            continue;
        const QString categoria = csv.GetFieldIndex(ColCategoria);
        obter(CatID, categoria, QStringLiteral("VERIFICANDO / ANALISANDO CATEGORIA ") + categoria,
              QStringLiteral("Erro na criação da categoria"),
              QStringLiteral("Categoria verificada / analisada com sucesso"),
              [&] { return ObterCategoriaID(categoria); });
        const QString unidade = csv.GetFieldIndex(ColUnidade);
        obter(UnID, unidade, QStringLiteral("VERIFICANDO / ANALISANDO UNIDADE DE MEDIDA ") + unidade,
              QStringLiteral("Erro na criação da unidade de medida"),
              QStringLiteral("Unidade verificada / analisada com sucesso"),
              [&] { return ObterUnidadeMedidaID(unidade, csv.GetFieldIndex(ColSiglaUnidade)); });
        const QString fabricante = csv.GetFieldIndex(ColFabricante), tipoFab = csv.GetFieldIndex(ColFabricanteTipo);
        if (!fabricante.isEmpty())
            obter(FabID, fabricante + QChar(0x1F) + tipoFab,
                  QStringLiteral("VERIFICANDO / ANALISANDO FABRICANTE ") + fabricante,
                  QStringLiteral("Erro na criação do fabricante"),
                  QStringLiteral("Fabricante verificado / analisado com sucesso"),
                  [&] { return ObterFabricanteID(fabricante, tipoFab); });
        const QString fornecedor = csv.GetFieldIndex(ColFornecedor), tipoForn = csv.GetFieldIndex(ColFornecedorTipo);
        if (!fornecedor.isEmpty())
            obter(FornID, fornecedor + QChar(0x1F) + tipoForn,
                  QStringLiteral("VERIFICANDO / ANALISANDO FORNECEDOR ") + fornecedor,
                  QStringLiteral("Erro na criação do fornecedor"),
                  QStringLiteral("Fornecedor verificado / analisado com sucesso"),
                  [&] { return ObterFornecedorID(fornecedor, tipoForn); });
    }
}

void TImportacaoProdutos::Importar(TFileCSV &csv, TSytemLog &log, TResumoImportacao &r)
{
    if (NaoImportar)
        FProdMem.Carregar();
    if (InicioImportacao)
        InicioImportacao(r.Total);
    int i = 0;
    Linha l;
    for (bool ok = csv.Primeiro(); ok; ok = csv.Proximo(), ++i) {
        if (Progresso)
            Progresso(i);
        if (csv.QtdeCampos() < QtdeColunas) {
            Passo(log,
                  QStringLiteral("IMPORTANDO PRODUTO ") + (csv.QtdeCampos() > 0 ? csv.GetFieldIndex(0) : QString()),
                  [&] {
                      Falha(log,
                            QStringLiteral("Linha %1 com %2 campos, menos que os %3 do cabeçalho")
                                .arg(csv.Linha())
                                .arg(csv.QtdeCampos())
                                .arg(int(QtdeColunas)));
                  });
            ++r.Erros;
            continue;
        }
        l.Numero = csv.Linha();
        for (int c = 0; c < QtdeColunas; ++c)
            l.Valores[c] = csv.GetFieldIndex(c);
        bool importar = true;
        if (NaoImportar) {
            FProdMem.ProdCodigo = l[ColCodigo];
            FProdMem.ProdFabricante = l[ColFabricante];
            FProdMem.ProFornecedor = l[ColFornecedor];
            importar = !FProdMem.ExisteProdItem();
        }
        if (importar)
            ImportarLinha(l, log, r);
        else if (AtualizarExistente)
            AtualizarLinha(l, log, r);
    }
    if (!csv.Erro().isEmpty()) {
        // What was read stands; the rest of the file is not.
        Passo(log, QStringLiteral("LENDO ARQUIVO CSV"), [&] {
            Falha(
                log,
                QStringLiteral("Erro na leitura do arquivo CSV após a linha %1: %2").arg(csv.Linha()).arg(csv.Erro()));
        });
        ++r.Erros;
    }
}

namespace {

// The numbers of a line; the first column that cannot be read is named in erro.
bool LerNumeros(const QString *valores, std::initializer_list<std::pair<int, double *>> campos, QString &erro)
{
    for (const auto &[coluna, destino] : campos)
        if (!LerNumeroPlanilha(valores[coluna], *destino)) {
            erro = QStringLiteral("valor inválido em %1: \"%2\"")
                       .arg(ColunasImportacaoProdutos().at(coluna), valores[coluna]);
            return false;
        }
    return true;
}

// Sizes and currents are whole numbers: the nearest one.
int Inteiro(double valor)
{
    return valor > double(std::numeric_limits<int>::max()) ? std::numeric_limits<int>::max() : qRound(valor);
}

} // namespace

void TImportacaoProdutos::ImportarLinha(const Linha &l, TSytemLog &log, TResumoImportacao &r)
{
    Passo(log, QStringLiteral("IMPORTANDO PRODUTO ") + l[ColCodigo], [&] {
        TProduto p;
        QString causa;
        double compra = 0, valor = 0, altura = 0, largura = 0, profundidade = 0, amperagem = 0;
        const bool numeros = LerNumeros(l.Valores,
                                        {{ColValorCompra, &compra},
                                         {ColValor, &valor},
                                         {ColAltura, &altura},
                                         {ColLargura, &largura},
                                         {ColProfundidade, &profundidade},
                                         {ColAmperagem, &amperagem}},
                                        causa);
        p.Codigo = l[ColCodigo];
        p.Descricao = l[ColProduto];
        p.UnidadeMedidaID = UnID.value(l[ColUnidade], -1);
        p.CategoriaID = CatID.value(l[ColCategoria], -1);
        p.PrecoCompra = compra;
        p.Valor = valor;
        const int fab
            = l[ColFabricante].isEmpty() ? -1 : FabID.value(l[ColFabricante] + QChar(0x1F) + l[ColFabricanteTipo], -1);
        const int forn
            = l[ColFornecedor].isEmpty() ? -1 : FornID.value(l[ColFornecedor] + QChar(0x1F) + l[ColFornecedorTipo], -1);
        p.FabricanteID = fab < 1 ? -1 : fab;
        p.FornecedorID = forn < 1 ? -1 : forn;
        p.TamanhoAltura = Inteiro(altura);
        p.TamanhoLargura = Inteiro(largura);
        p.TamanhoProfundidade = Inteiro(profundidade);
        p.Amperagem = Inteiro(amperagem);
        p.CalcularMedidas = l[ColUsarAltura] == QLatin1String("X");
        p.Tags = l[ColTags];
        p.TipoItem = QStringLiteral("P");
        p.Ativo = true;
        p.VerificaEstoque = false;
        p.ImgReferencia = NovaReferenciaImagem();
        if (!numeros) {
            // causa names the column
        } else if (p.CategoriaID < 1) {
            causa = QStringLiteral("categoria \"%1\" não obtida").arg(l[ColCategoria]);
        } else if (p.UnidadeMedidaID < 1) {
            causa = QStringLiteral("unidade de medida \"%1\" não obtida").arg(l[ColUnidade]);
        } else if (!p.Salvar(false)) {
            causa = p.UltimoErro();
        } else {
            ++r.Importados;
            FUltimoProduto = qMax<qint64>(FUltimoProduto, p.ID);
            if (NaoImportar)
                FProdMem.Adicionar(p.ID, p.Codigo, l[ColFabricante], l[ColFornecedor]);
            Sucesso(log, QStringLiteral("Produto importado com sucesso"));
            return;
        }
        ++r.Erros;
        Falha(log, QStringLiteral("Erro na importação do produto"));
        Falha(log, QStringLiteral("Linha %1: %2").arg(l.Numero).arg(causa));
    });
}

void TImportacaoProdutos::AtualizarLinha(const Linha &l, TSytemLog &log, TResumoImportacao &r)
{
    Passo(log, QStringLiteral("ATUALIZANDO PRODUTO ") + l[ColCodigo], [&] {
        double valor = 0, compra = 0;
        QString causa;
        int alterados = 0;
        if (LerNumeros(l.Valores, {{ColValor, &valor}, {ColValorCompra, &compra}}, causa)
            && ExecutarEmTransacao(QStringLiteral("Atualização do produto ") + l[ColCodigo], lcRegistries(),
                                   [&] { alterados = FProdMem.Atualizar(valor, compra); })) {
            if (alterados > 0) {
                r.Atualizados += alterados;
                Sucesso(log, QStringLiteral("Produto atualizado com sucesso"));
            } else {
                log.AddSubJob(QStringLiteral("Nenhum produto atualizado"), mWarning, stFailed);
            }
            return;
        }
        if (causa.isEmpty())
            causa = UltimaFalha();
        ++r.Erros;
        Falha(log, QStringLiteral("Erro ao atualizar o produto"));
        Falha(log, QStringLiteral("Linha %1: %2").arg(l.Numero).arg(causa));
    });
}
