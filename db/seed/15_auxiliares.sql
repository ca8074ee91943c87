-- Rows of the lookup tables a new database starts with. Rows marked "S" in tipoSistema came with
-- the system and can be neither edited nor deleted; the others are the user's to change.

-- The board calculations select products by these category IDs: 1 the enclosure of a board or
-- panel, 2 components whose width (not height) counts for the enclosure size, 4 copper busbars.
INSERT INTO tb_Categoria (ID, descricaoCategoria, tipoSistema) VALUES
(1, 'QUADROS E PAINÉIS', 'S'),
(2, 'DISJUNTORES E DISPOSITIVOS MODULARES', 'S'),
(3, 'CABOS E CONDUTORES', NULL),
(4, 'BARRAMENTOS DE COBRE', 'S'),
(5, 'CONTATORES E RELÉS', NULL),
(6, 'INSTRUMENTOS DE MEDIÇÃO', NULL),
(7, 'BORNES E TERMINAIS', NULL),
(8, 'ACESSÓRIOS DE MONTAGEM', NULL);

INSERT INTO tb_Unidade_Medida (ID, siglaUnidade, descricaoUnidade, tipoSistema) VALUES
(1, 'UN', 'UNIDADE', 'S'),
(2, 'PÇ', 'PEÇA', 'S'),
(3, 'M', 'METRO', 'S'),
(4, 'M²', 'METRO QUADRADO', 'S'),
(5, 'KG', 'QUILOGRAMA', 'S'),
(6, 'CJ', 'CONJUNTO', 'S'),
(7, 'CX', 'CAIXA', 'S'),
(8, 'PAR', 'PAR', 'S'),
(9, 'JG', 'JOGO', 'S'),
(10, 'KIT', 'KIT', 'S'),
(11, 'RL', 'ROLO', 'S'),
(12, 'BR', 'BARRA', 'S'),
(13, 'PCT', 'PACOTE', 'S'),
(14, 'L', 'LITRO', 'S'),
(15, 'H', 'HORA', 'S'),
(16, 'SV', 'SERVIÇO', 'S');

INSERT INTO tb_Banco (codigoBanco, nomeBanco) VALUES
('001', 'BANCO DO BRASIL'),
('004', 'BANCO DO NORDESTE'),
('033', 'SANTANDER'),
('041', 'BANRISUL'),
('070', 'BRB - BANCO DE BRASÍLIA'),
('077', 'BANCO INTER'),
('104', 'CAIXA ECONÔMICA FEDERAL'),
('208', 'BTG PACTUAL'),
('212', 'BANCO ORIGINAL'),
('237', 'BRADESCO'),
('260', 'NU PAGAMENTOS (NUBANK)'),
('290', 'PAGSEGURO'),
('323', 'MERCADO PAGO'),
('336', 'C6 BANK'),
('341', 'ITAÚ UNIBANCO'),
('422', 'SAFRA'),
('748', 'SICREDI'),
('756', 'SICOOB');

INSERT INTO tb_Tipo_Telefone (descricaoTipo) VALUES
('COMERCIAL'), ('RESIDENCIAL'), ('CELULAR'), ('WHATSAPP'), ('FAX'), ('RECADO');

INSERT INTO tb_Operadora (nomeOperadora) VALUES
('ALGAR'), ('CLARO'), ('EMBRATEL'), ('OI'), ('TIM'), ('VIVO');

INSERT INTO tb_Nacionalidade (descricaoNacionalidade) VALUES
('BRASILEIRA'), ('ARGENTINA'), ('PARAGUAIA'), ('URUGUAIA'), ('BOLIVIANA'), ('PORTUGUESA'), ('ITALIANA'),
('ESPANHOLA'), ('ALEMÃ'), ('JAPONESA'), ('CHINESA'), ('NORTE-AMERICANA');

INSERT INTO tb_Profissao (nomeProfissao, nomeProfissao_NAOACENTO) VALUES
('ELETRICISTA', 'ELETRICISTA'),
('ELETRICISTA MONTADOR', 'ELETRICISTA MONTADOR'),
('ENGENHEIRO ELETRICISTA', 'ENGENHEIRO ELETRICISTA'),
('TÉCNICO EM ELETROTÉCNICA', 'TECNICO EM ELETROTECNICA'),
('PROJETISTA ELÉTRICO', 'PROJETISTA ELETRICO'),
('ORÇAMENTISTA', 'ORCAMENTISTA'),
('COMPRADOR', 'COMPRADOR'),
('VENDEDOR', 'VENDEDOR'),
('ALMOXARIFE', 'ALMOXARIFE'),
('AUXILIAR ADMINISTRATIVO', 'AUXILIAR ADMINISTRATIVO'),
('GERENTE', 'GERENTE'),
('DIRETOR', 'DIRETOR'),
('SÓCIO PROPRIETÁRIO', 'SOCIO PROPRIETARIO');

INSERT INTO tb_Descricao_Contas (tituloDescricao, tipo) VALUES
('VENDA DE QUADROS E PAINÉIS', 'C'),
('PRESTAÇÃO DE SERVIÇOS', 'C'),
('OUTRAS RECEITAS', 'C'),
('COMPRA DE MATERIAIS', 'D'),
('SALÁRIOS E ENCARGOS', 'D'),
('ALUGUEL', 'D'),
('ENERGIA ELÉTRICA', 'D'),
('IMPOSTOS', 'D'),
('FRETE', 'D'),
('OUTRAS DESPESAS', 'D');

INSERT INTO tb_ValidadeDias (qtdeDias, descricaoValidade) VALUES
(5, '5 DIAS ÚTEIS'),
(10, '10 DIAS ÚTEIS'),
(15, '15 DIAS ÚTEIS'),
(20, '20 DIAS ÚTEIS'),
(30, '30 DIAS'),
(45, '45 DIAS'),
(60, '60 DIAS');

INSERT INTO tb_Condicao_Pagamento (descricaoPagamento) VALUES
('À VISTA'),
('PIX'),
('BOLETO 28 DIAS'),
('30 DIAS'),
('30/60 DIAS'),
('30/60/90 DIAS'),
('50% NA APROVAÇÃO E 50% NA ENTREGA'),
('CARTÃO DE CRÉDITO');
