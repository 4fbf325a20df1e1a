import './LibraryPage.css';
import { useState } from 'react';
import { Icon } from '../../controls/icons';
import { Modal } from '../../controls/Modal';
import { PageHeader } from '../../controls/PageHeader';
import { Segmented } from '../../controls/Segmented';
import { KNOWN_GAMES } from '../../data/sceneLooks';
import { useNavigation, useSettings, useToast } from '../../frame/AppState';
import { errorText } from '../../lib/errors';
import { looksEqual, normalizeLook } from '../../lib/look';
import { DeleteSavedLookDialog } from '../../looks/DeleteSavedLookDialog';
import { LibraryCard } from '../../looks/LibraryCard';
import { LookCodeImport } from '../../looks/LookCodeImport';
import { ShareLookDialog } from '../../looks/ShareLookDialog';
import { invokeCommand } from '../../shell/bridge';
import type { Config, Look } from '../../types/config';
import { editedGame, storedLook } from '../color/colorRules';
import { LibraryBoostSetups } from './LibraryBoostSetups';
import { READY_MADE, savedEntries, shownEntries, type LibraryTab, type ListedLook } from './libraryEntries';

/** Every look the user can pick without tuning, applied in one press to what the Color page edits. */
export function LibraryPage() {
  const settings = useSettings();
  const config = settings.config as Config;
  const { setConfig, target } = settings;
  const { go } = useNavigation();
  const toast = useToast();
  const [tab, setTab] = useState<LibraryTab>('looks');
  const [query, setQuery] = useState('');
  const [gameFilter, setGameFilter] = useState('all');
  const [sharing, setSharing] = useState<ListedLook | null>(null);
  const [importing, setImporting] = useState(false);
  const [pendingDelete, setPendingDelete] = useState<string | null>(null);

  const game = editedGame(config, target);
  const current = storedLook(config, game);
  const saved = savedEntries(config);
  const shown = shownEntries(tab === 'yours' ? saved : READY_MADE, gameFilter, query);

  // Stored at once, with nothing previewed first: the core shows it whenever it is in force.
  const apply = async (entry: ListedLook) => {
    const look = normalizeLook(entry.look);
    try {
      if (game) {
        setConfig(await invokeCommand('game_upsert', { exe: game.exe, name: game.name, look, previousExe: game.exe }));
        toast('good', `${entry.name} is now the ${game.name} look.`);
      } else {
        setConfig(await invokeCommand('set_default_look', { look }));
        toast('good', `${entry.name} applied.`);
      }
    } catch (e) {
      toast('bad', errorText(e));
    }
  };

  // A refused import leaves the dialog open with nothing more to say.
  const importLook = (name: string, look: Look) => {
    invokeCommand('saved_add', { name, look }).then((answer) => {
      setConfig(answer);
      toast('good', `Added \u201c${name}\u201d to Your looks.`);
      setImporting(false);
      setTab('yours');
    }, () => {});
  };

  return (
    <>
      <PageHeader title="Library" sub="Looks, your saved looks and Dira Zured setups. Share any look as a code.">
        <button type="button" className="btn" onClick={() => setImporting(true)}>
          <Icon name="upload" />
          Import a code
        </button>
      </PageHeader>

      <div className="panel lib-bar">
        <Segmented
          value={tab}
          options={[
            { v: 'looks', label: 'Color looks' },
            { v: 'yours', label: `Your looks (${config.saved.length})` },
            { v: 'boost', label: 'Dira Zured setups' },
          ]}
          onChange={setTab}
        />
        {tab !== 'boost' && (
          <>
            <div className="search">
              <Icon name="search" />
              <input
                className="input"
                aria-label="Search looks"
                placeholder="Search looks"
                value={query}
                onChange={(e) => setQuery(e.currentTarget.value)}
              />
            </div>
            <select
              className="select game-filter"
              aria-label="Game"
              value={gameFilter}
              onChange={(e) => setGameFilter(e.currentTarget.value)}
            >
              <option value="all">All games</option>
              {KNOWN_GAMES.map((k) => <option key={k.id} value={k.id}>{k.name}</option>)}
            </select>
          </>
        )}
      </div>

      {tab === 'boost' ? (
        <LibraryBoostSetups />
      ) : shown.length === 0 ? (
        <div className="empty-box">
          {tab === 'yours' ? 'No saved looks yet. Save one on the Color page or import a code.' : 'Nothing matches.'}
        </div>
      ) : (
        <div className="lib-grid">
          {shown.map((e) => (
            <LibraryCard
              key={e.id}
              it={e}
              on={looksEqual(e.look, current)}
              onApply={() => void apply(e)}
              onShare={() => setSharing(e)}
              onDelete={e.saved ? () => setPendingDelete(e.name) : undefined}
            />
          ))}
        </div>
      )}

      <div className="small muted lib-hint">
        {'Apply sets '}
        {game ? "the look of the game you're editing on the Color page" : 'your everywhere look'}
        {'. '}
        <button type="button" className="textbtn" onClick={() => go('color')}>Open Color</button>
      </div>

      {sharing && <ShareLookDialog name={sharing.name} look={sharing.look} onClose={() => setSharing(null)} />}
      {importing && (
        <Modal
          title="Import a look code"
          sub="Paste a BRIVEL-LOOK- code from a friend. It's added to Your looks."
          onClose={() => setImporting(false)}
        >
          <LookCodeImport onLook={importLook} />
        </Modal>
      )}
      {pendingDelete !== null && (
        <DeleteSavedLookDialog name={pendingDelete} body="It's removed from Your looks." onClose={() => setPendingDelete(null)} />
      )}
    </>
  );
}
