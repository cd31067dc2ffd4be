#pragma once
// The record-oriented query every screen works with.
//
// A Dataset runs a statement given as a list of lines (screens edit marker lines such as
// "/* Clausula WHERE */") with named parameters, keeps the rows in memory and has a current
// record. Fields are looked up by name ignoring case. Numbers are doubles, empty texts are
// null (see Values.h).
//
// States: Inactive -> open() -> Browse; edit() -> Edit; insert()/append() -> Insert;
// post()/cancel() -> Browse. Moving to another record posts a modified record first and
// cancels an unmodified one.
//
// Writing. With cached updates on, post() and deleteRecord() keep the change in a cache
// (rows inserted, modified and deleted, each with its old and new values) until
// applyUpdates() runs the update object's statements, in the order the changes were made;
// commitUpdates() then marks them applied and cancelUpdates() throws them away. A failed
// apply leaves the cache as it was. Without cached updates, post() and deleteRecord()
// write at once. The statements come from an UpdateSql (":X" is the new value of field X,
// ":OLD_X" its old value; other names take the dataset's parameters), or are generated for
// setUpdateTable() from the fields' update flags.
//
// Events are std::function members; a handler that throws stops the operation (a
// before-post check cancels the post and keeps the record in edit state). Widgets follow
// the dataset through a DataSource. Everything runs on the thread that owns the dataset.

#include "data/Connection.h"
#include "data/QueryResult.h"
#include "data/SqlText.h"
#include "data/Values.h"

#include <QFlags>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace velta::data {

class Dataset;
class DataSource;

enum class DatasetState { Inactive, Browse, Edit, Insert };
enum class UpdateStatus { Unmodified, Modified, Inserted, Deleted };

enum class UpdateFlag { InUpdate = 0x1, InWhere = 0x2, InKey = 0x4 };
Q_DECLARE_FLAGS(UpdateFlags, UpdateFlag)
Q_DECLARE_OPERATORS_FOR_FLAGS(UpdateFlags)

enum class LocateOption { CaseInsensitive = 0x1, PartialKey = 0x2 };
Q_DECLARE_FLAGS(LocateOptions, LocateOption)
Q_DECLARE_OPERATORS_FOR_FLAGS(LocateOptions)

// The insert, modify and delete statements of a dataset (the screens' UPD_/Upd_ objects).
// An empty list does nothing; a statement of comments only does nothing either.
struct UpdateSql
{
    QStringList insertSql;
    QStringList modifySql;
    QStringList deleteSql;
};

class Field;

// What a screen says about a field; kept by name across openings of the dataset, so it may
// be set before the first open (like design-time fields) or in an after-open handler.
struct FieldDef
{
    QString displayLabel;  // grid caption; empty = the field's name
    QString displayFormat; // ",0.00", "dd/mm/yyyy" ... (applied by the framework's formatter)
    QString editMask;
    bool visible = true;
    bool readOnly = false;
    bool required = false;
    UpdateFlags updateFlags = UpdateFlag::InUpdate | UpdateFlag::InWhere;
    // Runs with the new value already readable through the field; throwing refuses it and
    // restores the previous value.
    std::function<void(const Field &)> onValidate;
    // Runs after the value changed.
    std::function<void(const Field &)> onChange;
};

// A handle to one field of a dataset; cheap to copy, valid while the dataset keeps its
// structure (until it is closed). Reads refer to the current record (in edit and insert
// state, to the values being edited).
class Field
{
public:
    Field() = default;
    bool isValid() const { return m_dataset != nullptr; }
    Dataset *dataset() const { return m_dataset; }
    int index() const { return m_index; }

    const QString &name() const;
    FieldType type() const;
    bool isCalculated() const;
    // bytea columns: their change is told by the modified flag, not by comparing values.
    bool isLargeObject() const;

    QVariant value() const;
    // The value when the record was read or last applied (null for a new record).
    QVariant oldValue() const;
    bool isNull() const;
    QString asString() const; // valueToText()
    double asDouble() const;  // 0 for null
    int asInt() const;        // rounded; 0 for null
    qint64 asInt64() const;
    QDateTime asDateTime() const;
    QByteArray asBytes() const;
    bool asBool() const;

    // Requires edit or insert state (a calculated field may also be set in onCalcFields).
    void setValue(const QVariant &value) const;
    void clear() const { setValue(QVariant()); }
    // A large-object field was written during the current edit.
    bool isModified() const;

    FieldDef &def() const;
    QString displayLabel() const;

private:
    friend class Dataset;
    Field(Dataset *dataset, int index)
        : m_dataset(dataset)
        , m_index(index)
    {
    }
    Dataset *m_dataset = nullptr;
    int m_index = -1;
};

class Dataset
{
public:
    explicit Dataset(Connection *connection = nullptr);
    ~Dataset();
    Dataset(const Dataset &) = delete;
    Dataset &operator=(const Dataset &) = delete;

    Connection *connection() const { return m_connection; }
    // Closes the dataset when it changes.
    void setConnection(Connection *connection);

    // ---- statement
    const QStringList &sql() const { return m_sql; }
    // Changing the text closes the dataset. Parameter values are kept by name.
    void setSql(const QStringList &lines);
    void setSql(const QString &text);
    Params &params() { return m_params; }
    const Params &params() const { return m_params; }
    void setParam(const QString &name, const QVariant &value) { m_params.set(name, value); }
    QVariant param(const QString &name) const { return m_params.value(name); }
    // The placeholder names of the statement, lower case, in order of first use.
    QStringList paramNames() const;

    // ---- writing
    bool cachedUpdates() const { return m_cachedUpdates; }
    void setCachedUpdates(bool on);
    // Not owned; must outlive its use by the dataset.
    void setUpdateObject(const UpdateSql *updateSql) { m_updateSql = updateSql; }
    const UpdateSql *updateObject() const { return m_updateSql; }
    // Statements generated for this table ("schema.table") from the fields' update flags:
    // insert the InUpdate fields; update the InUpdate fields that changed; both update and
    // delete find the row by the InKey fields' old values. Used when no update object is set.
    void setUpdateTable(const QString &table);
    const QString &updateTable() const { return m_updateTable; }
    bool isReadOnly() const { return m_readOnly; }
    // A change while open is told as a change of state: bound widgets re-read whether the
    // records may change.
    void setReadOnly(bool readOnly);

    // ---- fields
    // Settings of a field by name (created when absent). See FieldDef.
    FieldDef &fieldDef(const QString &name);
    // A field computed by onCalcFields for every record; declared before open().
    void addCalculatedField(const QString &name, FieldType type);
    int fieldCount() const { return int(m_fields.size()); }
    Field field(int index) const;
    // Throws DatasetError "Field 'X' not found" when there is none.
    Field field(const QString &name) const;
    // An invalid handle when there is none.
    Field findField(const QString &name) const;
    QStringList fieldNames() const;

    // ---- open / close
    bool isActive() const { return m_state != DatasetState::Inactive; }
    DatasetState state() const { return m_state; }
    bool isEditing() const { return m_state == DatasetState::Edit || m_state == DatasetState::Insert; }
    void open();
    // Opens through the asynchronous path (see Connection::execAsync); returns false when
    // the statement was cancelled, and the dataset then stays closed.
    bool openAsync(const ProgressHandler &progress,
                   std::chrono::milliseconds interval = std::chrono::milliseconds(100));
    // Pending edits and cached updates are discarded.
    void close();
    // Runs the statement again and stays on the same record number; discards cached
    // updates. Posts or cancels a pending edit first.
    void refresh();

    // ---- navigation
    int recordCount() const { return int(m_rows.size()); }
    bool isEmpty() const { return m_rows.empty(); }
    // Index of the current record, 0-based; -1 when there is none.
    int recNo() const { return m_current; }
    bool eof() const { return m_eof; }
    bool bof() const { return m_bof; }
    void first();
    void last();
    void next();
    void prior();
    void moveTo(int row);
    // Moves to the first record whose fields equal the values; false (and no move) when
    // there is none. Texts compare ignoring case with CaseInsensitive and by prefix with
    // PartialKey; a null value matches a null field.
    bool locate(const QStringList &fields, const QVariantList &values, LocateOptions options = {});
    bool locate(const QString &field, const QVariant &value, LocateOptions options = {});

    // ---- editing
    void edit();
    void insert(); // a new record before the current one
    void append(); // a new record at the end
    void post();
    void cancel();
    void deleteRecord();
    // A field was set since edit()/insert() (new-record defaults do not count).
    bool isModified() const { return m_modified; }

    // ---- cached updates
    bool updatesPending() const;
    UpdateStatus updateStatus() const;
    // Posts a pending edit, then runs the statements of every cached change. Inside the
    // connection's active transaction when there is one, else inside a transaction of its
    // own. Throws on the first failure and leaves the cache untouched.
    void applyUpdates();
    void commitUpdates();
    // Discards the pending edit and every cached change.
    void cancelUpdates();

    // ---- bound controls
    void disableControls();
    void enableControls();
    bool controlsDisabled() const { return m_disableCount > 0; }

    // ---- random access for grids (does not move the current record)
    int rowCount() const { return recordCount(); }
    int columnCount() const { return fieldCount(); }
    // The value shown at (row, column): the edit buffer for the record being edited,
    // calculated fields computed on demand. Null out of range.
    QVariant value(int row, int column) const;
    bool isNull(int row, int column) const { return !value(row, column).isValid(); }

    // ---- events
    using Handler = std::function<void(Dataset &)>;
    Handler beforeOpen, afterOpen, beforeClose, afterClose;
    Handler beforeEdit, afterEdit, beforeInsert, afterInsert;
    Handler beforePost, afterPost, beforeCancel, afterCancel;
    Handler beforeDelete, afterDelete, beforeScroll, afterScroll;
    // Fills the defaults of a new record (does not make the record modified).
    Handler onNewRecord;
    // Computes the calculated fields of the current record: read fields, set calculated ones.
    Handler onCalcFields;

private:
    friend class Field;
    friend class Connection;
    friend class DataSource;

    static constexpr std::uint32_t kOverlayBit = 0x80000000U;

    struct FieldInfo
    {
        QString name;
        FieldType type = FieldType::Text;
        unsigned oid = 0;
        int resultColumn = -1; // -1: calculated
        FieldDef *def = nullptr;
    };
    // A record whose values live outside the query result: modified, inserted, or applied.
    struct Overlay
    {
        std::int64_t base = -1; // result row, -1 for an inserted record
        std::vector<QVariant> values;
        std::vector<QVariant> old; // when !oldFromBase
        bool oldFromBase = true;
        UpdateStatus status = UpdateStatus::Unmodified;
        bool pendingInsert = false; // being inserted, not yet posted
        bool dropped = false;       // deleted (kept in m_deleted) or discarded
        std::uint64_t seq = 0;
    };
    struct DeletedRecord
    {
        std::uint32_t ref;
        int position;
        std::uint64_t seq;
    };
    enum class Change { Insert, Modify, Delete };
    // Fields: the after-open event has run, so the fields' formats and masks may be new.
    enum class Notice { Active, State, Current, FieldValue, Row, RowInserted, RowRemoved, Reset, Controls, Fields };

    // values
    QVariant refValue(std::uint32_t ref, int field) const;
    QVariant refOldValue(std::uint32_t ref, int field) const;
    std::vector<QVariant> refValues(std::uint32_t ref) const;
    std::vector<QVariant> refOldValues(std::uint32_t ref) const;
    QVariant rowValue(int row, int field) const;
    QVariant currentValue(int field) const;
    QVariant currentOldValue(int field) const;
    void setFieldValue(int field, const QVariant &value);
    QVariant calcValue(int row, int calcIndex) const;
    void computeCalc(std::vector<QVariant> &target, int contextRow) const;
    void recalcBuffer();
    int dataFieldCount() const { return m_dataFieldCount; }

    // state
    void requireActive() const;
    void requireWritable() const;
    void checkBrowseMode();
    void adoptResult(QueryResult &&result);
    void buildFields();
    bool keptFieldsFit() const;
    void keepFields();
    void reset();
    bool leaveRecord();
    void moveCursor(int row, bool bof, bool eof);
    void clearBuffer();
    std::vector<QVariant> statementValues(const ParsedSql &parsed) const;
    void beginInsert(bool append);
    void connectionDestroyed();

    // writing
    void writeChange(Change change, const std::vector<QVariant> &newValues, const std::vector<QVariant> &oldValues);
    void runStatement(const QStringList &lines, const std::vector<QVariant> &newValues,
                      const std::vector<QVariant> &oldValues);
    void runGenerated(Change change, const std::vector<QVariant> &newValues, const std::vector<QVariant> &oldValues);
    std::uint32_t overlayRef(int row);
    void dropOverlay(std::uint32_t ref);

    // observers
    void notify(Notice notice, int arg = -1);
    void addSource(DataSource *source);
    void removeSource(DataSource *source);

    // The statement with its placeholders numbered, parsed once per text.
    const ParsedSql &parsedSql() const;

    Connection *m_connection = nullptr;
    QStringList m_sql;
    mutable std::optional<ParsedSql> m_parsed;
    Params m_params;
    bool m_cachedUpdates = false;
    const UpdateSql *m_updateSql = nullptr;
    QString m_updateTable;
    bool m_readOnly = false;

    std::map<QString, std::unique_ptr<FieldDef>> m_defs; // by lower-case name
    std::vector<std::pair<QString, FieldType>> m_calcDecl;
    std::vector<FieldInfo> m_fields;
    QHash<QString, int> m_fieldIndex; // lower- and upper-case name -> first field of that name
    std::vector<FieldInfo> m_keptFields; // the fields of the last opening, while closed
    QHash<QString, int> m_keptIndex;
    int m_dataFieldCount = 0;

    DatasetState m_state = DatasetState::Inactive;
    QueryResult m_result;
    std::vector<std::uint32_t> m_rows; // result row, or kOverlayBit | overlay index
    std::vector<Overlay> m_overlays;
    std::vector<DeletedRecord> m_deleted;
    std::uint64_t m_seq = 0;
    int m_current = -1;
    int m_currentBeforeInsert = -1;
    bool m_eof = true;
    bool m_bof = true;

    std::vector<QVariant> m_buffer; // values of the record being edited
    std::vector<bool> m_blobModified;
    std::vector<QVariant> m_bufferCalc;
    bool m_modified = false;

    mutable QHash<std::uint32_t, std::vector<QVariant>> m_calcCache;
    mutable std::vector<QVariant> *m_calcTarget = nullptr; // set while onCalcFields runs
    mutable int m_calcRow = -1;

    int m_disableCount = 0;
    std::vector<DataSource *> m_sources;
};

// Freezes the controls bound to a dataset for a scope (bulk walks over the records).
class ControlsDisabler
{
public:
    explicit ControlsDisabler(Dataset &dataset)
        : m_dataset(dataset)
    {
        m_dataset.disableControls();
    }
    ~ControlsDisabler() { m_dataset.enableControls(); }
    ControlsDisabler(const ControlsDisabler &) = delete;
    ControlsDisabler &operator=(const ControlsDisabler &) = delete;

private:
    Dataset &m_dataset;
};

} // namespace velta::data
